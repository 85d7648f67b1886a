/*
 * Draws the deformed state of the chosen meshes into the main geomview stream supplied by the
 * command reader. For each mesh the displaced node positions are computed once, then shared by the
 * facet object and the edge object, whose contents come from Objets_geomview. The drawing options,
 * colours and amplified positions come from the parent order, so its choices must be settled
 * before ExeOrdre runs.
 */
#include "output/geomview/Deformees_geomview.h"

#include <fstream>
#include <iostream>
#include <vector>

#include "containers/Tableau.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/geomview/Objets_geomview.h"


namespace
{
const char* const kAppel = " \n Deformees_geomview::ExeOrdre(... ";
}  // namespace

void Deformees_geomview::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                  LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                  LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre, int incre,
                                  bool animation, const std::map<std::string, const double*>&,
                                  const List_io<TypeQuelconque>&)
{
  if (!actif || lesMail == nullptr)
    return;
  // An inactive order has already returned silently. Here the notice appears only when at least
  // one mesh was chosen, and the stream is not yet requested.
  if (animation || incre == 0)
  {
    if (tab_mail.Taille() > 0)
      std::cout << "\n cas de l'animation avec geomview, actuellement non implante !!}";
    return;
  }
  std::ostream& sort = *entreePrinc.Sort_princ_geomview();
  for (int im = 1; im <= tab_mail.Taille(); ++im)
  {
    // im is a rank in the selection and n the mesh number. With tab_mail = (3, 1) at increment 5,
    // the first pass draws mesh 3 and names its facets facettes_in5-maillage3, so names differ
    // between meshes and increments.
    const int n = tab_mail(im);
    if (surface || filaire || numero)
      sort << "\n # =====================================" << "\n # |      dessin du maillage deforme  |"
           << "\n # =====================================";
    if (surface || filaire)
    {
      std::vector<Coordonnee> points;
      const int nbn = lesMail->Nombre_noeud(n);
      points.reserve(nbn);
      // Nodes are numbered from 1 but the vector starts at 0: node j is stored at index j-1. The
      // loop must keep node order, since the objects below share this one table.
      for (int j = 1; j <= nbn; ++j)
        points.push_back(Position_deformee(lesMail->Noeud_LesMaille(n, j), incre));
      if (surface)
      {
        sort << "\n # ------------------------------------------------------"
             << "\n # dessin des facettes des elements du maillage deforme" << "\n  (geometry facettes_in" << incre
             << "-maillage" << n << "  {OFF";
        Objets_geomview::Corps_OFF(sort, points, Objets_geomview::Triangles_elements(*lesMail, n, kAppel),
                                   couleurs_surfaces);
        sort << "\n # fin du dessin des facettes des elements du maillage deforme"
             << "\n # -----------------------------------------------------------\n";
      }
      if (filaire)
      {
        sort << "\n # ------------------------------------------------------"
             << "\n # dessin des arretes des elements du maillage deforme" << "\n  (geometry arretes_in" << incre
             << "-maillage" << n << "  {SKEL";
        Objets_geomview::Corps_SKEL(sort, points, Objets_geomview::Aretes_elements(*lesMail, n), couleurs_filaires);
        sort << "\n # fin du dessin des arretes des elements du maillage deforme"
             << "\n # -----------------------------------------------------------\n";
      }
    }
    if (numero)
      std::cout << "\n **** erreur sortie des numeros de la frontiere du maillage deforme pas encore implante ****"
                << "\n Deformees_geomview::ExeOrdre(..." << std::endl;
    sort << std::endl;
  }
  sort << std::endl;
}
