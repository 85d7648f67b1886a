#include "output/Gid/Visualisation_Gid.h"

Visualisation_Gid::Visualisation_Gid(UtilLecture* ent)
    : GestionVisuMinimal("Gid", "debut_visualisation_Gid", "fin_visualisation_Gid", ent, true)
{
}
