#ifndef BARRES_H
#define BARRES_H

// Registers the four bar kinds (Biellette, BielletteQ, Biel_axi, Biel_axiQ) in the element
// factory, in a fixed order (called once by the registry).
void Enregistre_barres();

#endif
