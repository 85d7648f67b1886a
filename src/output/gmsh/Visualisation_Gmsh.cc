#include "output/gmsh/Visualisation_Gmsh.h"

Visualisation_Gmsh::Visualisation_Gmsh(UtilLecture* ent)
    : GestionVisuMinimal("Gmsh", "debut_visualisation_Gmsh", "fin_visualisation_Gmsh", ent, true)
{
}
