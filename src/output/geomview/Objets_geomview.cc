/*
 * Turns mesh data into the plain lists that the geomview formats need, then prints them. The
 * collecting methods return points and index lists for one mesh or one boundary list; Corps_OFF
 * and Corps_SKEL write such lists as the rest of an object whose opening the caller has already
 * written. The link between both halves is the index: connections count points from 0, whereas the
 * mesh and Tableau count from 1.
 */
#include "output/geomview/Objets_geomview.h"

#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/vrml/Mail_initiale_vrml.h"
#include "reference_elements/ElemGeomC0.h"

namespace
{
// Adds the triangles of a reference element over a node table; stops on a triangle that
// does not hold 3 nodes.
void AjoutTriangles(const ElemGeomC0& geom, const Tableau<Noeud*>& noeuds,
                    std::vector<Objets_geomview::Triangle>& triangles, const std::string& appel)
{
  // Indexed by face, then by triangle; the innermost table holds local node positions, starting at
  // 1, in the element's own node table.
  const Tableau<Tableau<Tableau<int> > >& trian = geom.Trian_lin();
  for (int f = 1; f <= trian.Taille(); ++f)
    for (int t = 1; t <= trian(f).Taille(); ++t)
    {
      const Tableau<int>& tri = trian(f)(t);
      KV_VERIF(tri.Taille() == 3,
               "\n erreur, les facettes n'ont pas 3 noeuds," << " nbnoeud = " << tri.Taille() << appel);
      // Local positions become mesh node numbers, then file indices from 0: nodes numbered 4, 7
      // and 9 give {3, 6, 8}.
      triangles.push_back({noeuds(tri(1))->Num_noeud() - 1, noeuds(tri(2))->Num_noeud() - 1,
                           noeuds(tri(3))->Num_noeud() - 1});
    }
}
}  // namespace

void Objets_geomview::Point(std::ostream& sort, const Coordonnee& M) { Mail_initiale_vrml::SortiePoint(sort, M); }

std::vector<Coordonnee> Objets_geomview::Points_initiaux(LesMaillages& lesMail, int n)
{
  const int nbn = lesMail.Nombre_noeud(n);
  std::vector<Coordonnee> points;
  points.reserve(nbn);
  // Node j lands at index j - 1, the place the connection indices point to, so no node may be
  // skipped or reordered here.
  for (int j = 1; j <= nbn; ++j)
    points.push_back(lesMail.Noeud_LesMaille(n, j).Coord0());
  return points;
}

std::vector<Objets_geomview::Triangle> Objets_geomview::Triangles_elements(LesMaillages& lesMail, int n,
                                                                           const std::string& appel)
{
  std::vector<Triangle> triangles;
  Mail_initiale_vrml::ParcoursTriangles(lesMail, n, appel, nullptr,
                                        [&](int a, int b, int c) { triangles.push_back({a, b, c}); });
  return triangles;
}

std::vector<Objets_geomview::Arete> Objets_geomview::Aretes_elements(LesMaillages& lesMail, int n)
{
  std::vector<Arete> aretes;
  // Each edge is copied from a Tableau counted from 1 into a vector counted from 0; its indices
  // are kept as received, and edges may have more than two nodes.
  Mail_initiale_vrml::ParcoursAretes(lesMail, n, [&](const Tableau<int>& a) {
    Arete arete;
    arete.reserve(a.Taille());
    for (int k = 1; k <= a.Taille(); ++k)
      arete.push_back(a(k));
    aretes.push_back(std::move(arete));
  });
  return aretes;
}

std::vector<Objets_geomview::Triangle> Objets_geomview::Triangles_frontiere(std::list<Front>& frontiere,
                                                                            const std::string& appel)
{
  std::vector<Triangle> triangles;
  for (Front& fr : frontiere)
    if (ElFrontiere* elf = fr.Eleme())
      AjoutTriangles(elf->ElementGeometrique(), elf->TabNoeud(), triangles, appel);
  return triangles;
}

void Objets_geomview::Corps_OFF(std::ostream& sort, const std::vector<Coordonnee>& points,
                                const std::vector<Triangle>& triangles, const std::array<double, 3>& rgb)
{
  // The counts come from the same vectors as the loops below, so they match the lines written: 4
  // points and 2 triangles give "4 2 0".
  sort << "\n     # ecriture de l'entete " << "\n     # nombre de sommet, de faces, d'arrete = 0" << "\n        "
       << points.size() << " " << triangles.size() << " 0 " << "\n     # ecriture des coordonnees des sommets  ";
  for (const Coordonnee& M : points)
  {
    sort << "\n                        ";
    Point(sort, M);
    sort << "  ";
  }
  sort << "\n     # ecriture de la connection des faces et de la couleur de chaque face";
  // A face line holds its size, its three indices and its colour: {0, 1, 2} in violet gives "3 0 1
  // 2 1 0 1".
  for (const Triangle& t : triangles)
    sort << "\n 3 " << t[0] << " " << t[1] << " " << t[2] << " " << rgb[0] << " " << rgb[1] << " " << rgb[2] << " ";
  sort << "\n    } )";
}

void Objets_geomview::Corps_SKEL(std::ostream& sort, const std::vector<Coordonnee>& points,
                                 const std::vector<Arete>& aretes, const std::array<double, 3>& rgb)
{
  sort << "\n     # ecriture de l'entete " << "\n     # nombre de sommet,  d'arrete " << "\n        "
       << points.size() << " " << aretes.size() << "  " << "\n     # ecriture des coordonnees des sommets  ";
  for (const Coordonnee& M : points)
  {
    sort << "\n                        ";
    Point(sort, M);
    sort << "  ";
  }
  sort << "\n     # ecriture de la connection des arrêtes et de la couleur de chaque arrete";
  for (const Arete& a : aretes)
  {
    // The leading size tells the reader how many indices precede the colour: edge {0, 4} starts
    // with 2, a three-node edge with 3.
    sort << "\n                   " << a.size() << " ";
    for (int i : a)
      sort << i << "  ";
    sort << rgb[0] << " " << rgb[1] << " " << rgb[2] << " ";
  }
  sort << "\n    } )";
}

std::string Objets_geomview::Texte_sur(const std::string& texte)
{
  std::string sur(texte);
  for (char& c : sur)
  {
    // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass the
    // "< 0x20" test; the cast keeps them, so "é" (0xC3 0xA9) stays whole.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || u < 0x20 || u == 0x7f)
      c = '_';
  }
  return sur;
}
