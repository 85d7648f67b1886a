#include "output/geomview/Visualisation_geomview.h"

Visualisation_geomview::Visualisation_geomview(UtilLecture* ent)
    : GestionVisuMinimal("geomview", "debut_visualisation_geomview", "fin_visualisation_geomview", ent, true)
{
}
