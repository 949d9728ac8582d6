#pragma once

class b2Contact;

/// Whether a ball has met a corner that is no corner of the whole: one where two parts of a body
/// join. A rolling ball sinks into its ground by a hair, and would trip over every such seam.
bool IsSeam(b2Contact& contact);
