"""The toy town: a kit of parts, and the grounds and rooms that are made of them.

Unlike the other models these are written in the engine's axes, so that a number here is the same number in a scene:
+X is to the right of someone who looks along +Z. A part stands on the origin and its front faces +Z.
"""
