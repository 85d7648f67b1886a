/*
 * Writes the chosen meshes in their initial state into the main geomview file, as separate named
 * objects for faces and edges. ExeOrdre writes the opening and name of each object, while
 * Objets_geomview gathers its points and connections and writes its body, closing brace and
 * parenthesis included. The two halves must therefore stay matched. Nothing is kept between calls:
 * points and connections are collected again for each object.
 */
#include "output/geomview/Mail_initiale_geomview.h"

#include <fstream>
#include <iostream>

#include "containers/Tableau.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "output/geomview/Objets_geomview.h"

namespace
{
const char* const kAppelMailInitiale = " \n Mail_initiale_geomview::ExeOrdre(... ";
}  // namespace

void Mail_initiale_geomview::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                      LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                      LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre,
                                      bool, const std::map<std::string, const double*>&,
                                      const List_io<TypeQuelconque>&)
{
  if (!actif || incre != 0 || lesMail == nullptr)
    return;
  // The stream pointer is dereferenced untested, so the main file must be open;
  // Visualisation_geomview::Visu returns before calling any order when it is null.
  std::ostream& sort = *entreePrinc.Sort_princ_geomview();
  for (int im = 1; im <= tab_mail.Taille(); ++im)
  {
    // The mesh number ends both object names, which keeps them distinct: mesh 2 gives
    // facettes_in0-maillage2 and arretes_in0-maillage2.
    const int n = tab_mail(im);
    if (surface || filaire || numero)
      sort << "\n # =====================================" << "\n # |      dessin du maillage initiale  |"
           << "\n # =====================================";
    if (surface)
    {
      sort << "\n # ------------------------------------------------------"
           << "\n # dessin des facettes des elements du maillage initiale" << "\n  (geometry facettes_in0-maillage" << n
           << "  {OFF";
      // Point indices and triangle indices must come from the same mesh n, because the triangles
      // refer to points by their position in that list.
      Objets_geomview::Corps_OFF(sort, Objets_geomview::Points_initiaux(*lesMail, n),
                                 Objets_geomview::Triangles_elements(*lesMail, n, kAppelMailInitiale),
                                 couleurs_surfaces);
      sort << "\n # fin du dessin des facettes des elements du maillage initial"
           << "\n # -----------------------------------------------------------\n";
    }
    if (filaire)
    {
      sort << "\n # ------------------------------------------------------"
           << "\n # dessin des arretes des elements du maillage initiale" << "\n  (geometry arretes_in0-maillage" << n
           << " {SKEL";
      Objets_geomview::Corps_SKEL(sort, Objets_geomview::Points_initiaux(*lesMail, n),
                                  Objets_geomview::Aretes_elements(*lesMail, n), couleurs_filaires);
      sort << "\n # fin du dessin des arretes des elements du maillage initial"
           << "\n # -----------------------------------------------------------\n";
    }
    // The notice goes to the console, once per mesh, and leaves the drawing file untouched.
    if (numero)
      std::cout << "\n **** erreur sortie des numeros de la frontiere du maillage iniaitle pas encore implante ****"
                << "\n Mail_initiale_geomview::ExeOrdre(..." << std::endl;
  }
  sort << std::endl;
}
