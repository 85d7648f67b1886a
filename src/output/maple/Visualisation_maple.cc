/*
 * Gives the base class the maple name and its block keywords.
 */
#include "output/maple/Visualisation_maple.h"

Visualisation_maple::Visualisation_maple(UtilLecture* ent)
    : GestionVisuMinimal("maple", "debut_visualisation_maple", "fin_visualisation_maple", ent, false)
{
}
