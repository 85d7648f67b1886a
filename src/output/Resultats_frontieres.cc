// Boundary files of the information calculation: the boundary elements of each mesh and,
// for line boundaries, the same walked in order along the boundary.

#include <fstream>
#include <iostream>
#include <list>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "frame/FichierSortie.h"
#include "frame/Sortie.h"
#include "frame/Verif_ecriture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/Resultats.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

void Ouvre_faces(std::ofstream& sort, const std::string& nom)
{
  // Truncation replaces the table of an earlier run. A file that cannot be opened ends the run
  // through Sortie, so callers go on without a test of their own.
  sort.open(nom.c_str(), std::ios::out | std::ios::trunc);
  if (!sort.is_open())
  {
    std::cout << "\n erreur en ouverture du fichier .faces" << nom
              << ", Resultats::SortieFrontieres (LesMaillages* lesMail)" << std::endl;
    Sortie(1);
  }
}

void Entete_faces(std::ostream& sort, std::size_t n)
{
  const std::string tirets = "#" + std::string(71, '-') + "\n";
  sort << "     elements  \n \n" << n << " ELEMENTS \n \n"
       << tirets << "# NO    Type                   Noeuds                                  |\n"
       << tirets << " \n";
}

void Ligne_face(std::ostream& sort, int k, const Front& f)
{
  const ElFrontiere& el = *f.Eleme_const();
  const ElemGeomC0& geom = el.ElementGeometrique();
  sort << k << "  " << Nom_geom(geom.TypeGeometrie()) << "  " << Nom_interpol(geom.TypeInterpolation()) << "  ";
  const Tableau<Noeud*>& noeuds = el.TabNoeud_const();
  for (int i = 1; i <= noeuds.Taille(); ++i)
    sort << noeuds(i)->Num_noeud() << " ";
  sort << "\n";
}

// The neighbour of cour other than prec met first in its table, null when there is none
// (an open chain of boundary elements ends there).
const Front* Suivant(const Front& cour, const Front* prec)
{
  // A missing table and a table holding only prec both end the chain. Coming from A, the table (A,
  // C) gives C and the table (A) gives null.
  const Tableau<Front*>* mitoyens = cour.TabMitoyen();
  if (mitoyens == nullptr)
    return nullptr;
  for (int i = 1; i <= mitoyens->Taille(); ++i)
    if ((*mitoyens)(i) != nullptr && (*mitoyens)(i) != prec)
      return (*mitoyens)(i);
  return nullptr;
}

}  // namespace

void Resultats::SortieFrontieres(LesMaillages* lesMail)
{
  // There is one entry per mesh, numbered from 1, and it may be null. Such a mesh still gets its
  // _front.faces file, with a count of 0.
  Tableau<std::list<Front>*>& listes = lesMail->ListFrontiere();
  for (int i = 1; i <= listes.Taille(); ++i)
  {
    static const std::list<Front> vide;
    // The reference binds to the stored list without copying it. The ordered walk below compares
    // Front addresses, so premier must be the address of the mesh's own element.
    const std::list<Front>& liste = listes(i) == nullptr ? vide : *listes(i);
    const std::size_t n = liste.size();
    {
      FichierSortie sort;
      const std::string nom = NomFichier(std::to_string(i) + "_front.faces");
      Ouvre_faces(sort, nom);
      Entete_faces(sort, n);
      int k = 0;
      for (const Front& f : liste)
        Ligne_face(sort, ++k, f);
      sort << std::endl;
      Fermeture_verifiee(sort, nom);
    }
    // The test on n comes first because front() needs a non-empty list. The dimension of the first
    // element decides for the whole mesh.
    if (n == 0 || liste.front().Eleme_const()->ElementGeometrique().Dimension() != 1)
      continue;
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_frOrdre.faces");
    Ouvre_faces(sort, nom);
    Entete_faces(sort, n);
    const Front* premier = &liste.front();
    const Front* cour = premier;
    const Front* prec = nullptr;
    std::size_t compte = 0;
    // The walk stops at an open end, on return to premier, or after n lines. In a closed loop of
    // four, the first neighbour of element 1 sets the direction, and the fourth element leads back
    // to premier, which ends the walk with compte at 4. The bound on compte also stops a path that
    // circles without meeting premier again.
    while (cour != nullptr && compte < n)
    {
      Ligne_face(sort, static_cast<int>(++compte), *cour);
      const Front* suivant = Suivant(*cour, prec);
      prec = cour;
      cour = suivant == premier ? nullptr : suivant;
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
    // With two separate loops of 4 and 3 elements, n is 7 but the walk ends at 4, hence the
    // message. An open chain entered away from its ends also falls short.
    if (compte != n)
      std::cout << " \n Resultats::SortieFrontieres (LesMaillages* lesMail)"
                << "\n pour la sortie ordonnée, "
                << " toutes les frontières n'ont pas été copiées !!"
                << "\n sans doute parce que les frontières sont "
                << " constituées de plusieurs boucles \n";
  }
}
