/*
 * Builds the order from three fixed texts and adds no state.
 */
#include "output/vrml/Fin_vrml.h"

Fin_vrml::Fin_vrml()
  : OrdreVisu(".............arret de la visualisation interactive", "met fin à la visualisation interactive ", "f")
{
}
