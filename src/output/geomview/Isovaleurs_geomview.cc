/*
 * Writes the colour legend with the inherited Ecrit_legende on the geomview legend stream, or
 * prints a console notice when that stream is null.
 */
#include "output/geomview/Isovaleurs_geomview.h"

#include <fstream>
#include <iostream>

#include "frame/UtilLecture.h"

void Isovaleurs_geomview::Sortie_dessin_legende(UtilLecture& entreePrinc)
{
  entreePrinc.Ouverture_fichier_legende_geomview();
  std::ofstream* sort = entreePrinc.Sort_legende_geomview();
  if (sort == nullptr)
  {
    std::cout << "\n *** le fichier de legende geomview n'est pas ouvert, pas de legende ";
    return;
  }
  Ecrit_legende(*sort);
}
