/*
 * Registers the bar kinds through the static constructor object of each class, whose name differs
 * for BielletteQ alone.
 */
#include "elements/bars/Barres.h"

#include "elements/bars/Biel_axi.h"
#include "elements/bars/Biel_axiQ.h"
#include "elements/bars/Biellette.h"
#include "elements/bars/BielletteQ.h"

void Enregistre_barres()
{
  Biellette::construcElementbiel.Enregistre();
  BielletteQ::construcElementbielQ.Enregistre();
  Biel_axi::construcElementbiel.Enregistre();
  Biel_axiQ::construcElementbiel.Enregistre();
}
