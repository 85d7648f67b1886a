// Iso-value order of the GiD output: descriptions and values of typed quantities.
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "output/Gid/Isovaleurs_Gid.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "output/gmsh/Isovaleurs_Gmsh_vues_outils.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace
{
// The description writers and the value writers test scalars through this one predicate, so a
// quantity is a scalar for both or for neither.
bool EstScalaireGid(EnumTypeGrandeur t) { return t == SCALAIRE || t == SCALAIRE_ENTIER || t == SCALAIRE_DOUBLE; }

// Dimension of a simple value: 1 for a scalar, that of its tensor or point, 0 otherwise. A
// 3 x 3 tensor of a plane of dimension 2 is written as a plane one, its 33 in the A33 slot.
int DimensionGid(const TypeQuelconque::Grandeur& g, int n)
{
  const EnumTypeGrandeur t = g.Type_grandeurAssocie();
  if (EstScalaireGid(t))
    return 1;
  // Only a problem of dimension 2 caps tensors at 2. A tensor of dimension 3 then gives min(3, 2)
  // = 2, while in dimension 1 or 3 the cap is 3 and it stays at 3.
  const int plan = ParaGlob::Dimension() == 2 ? 2 : 3;
  // std::abs lets a signed dimension such as -3 count as 3. A null pointer from the accessor falls
  // through to the final 0.
  if (t == TENSEURHH)
    if (const TenseurHH* h = isogmsh::TenseurHHDe(g, n)) return std::min(std::abs(h->Dimension()), plan);
  if (t == TENSEURBB)
    if (const TenseurBB* b = isogmsh::TenseurBBDe(g, n)) return std::min(std::abs(b->Dimension()), plan);
  // Points are not capped: one with three components stays at 3 in a plane problem.
  if (t == COORDONNEE)
    if (const Coordonnee* c = isogmsh::CoordonneeDe(g, n)) return std::abs(c->Dimension());
  // With 0 a tensor or point misses the fixed layouts of the descriptions, which then fall back to
  // one scalar per order number.
  return 0;
}

// The components of a tensor in the order of the descriptions.
template <class T>
void EcritTenseurGid(std::ostream& sort, const T& t, int dim)
{
  const int nb = ParaGlob::NbdigdoGR();
  auto c = [&](int i, int j) { sort << std::setw(nb) << std::setprecision(nb) << t(i, j) << " "; };
  switch (dim)
  {
    case 1: c(1, 1); break;
    // Four values are due here, to match A11, A22, A12, A33. A tensor reduced from 3 to 2 supplies
    // its real (3,3); a truly plane one has no such component to read, so a literal 0 holds the
    // place.
    case 2:
      c(1, 1);
      c(2, 2);
      c(1, 2);
      if (std::abs(t.Dimension()) == 3)
        c(3, 3);
      else
        sort << " 0. ";
      break;
    // The diagonal comes first, then 12, 23, 13, as in the ComponentNames of the Matrix
    // description; the two orders must change together.
    case 3:
      c(1, 1);
      c(2, 2);
      c(3, 3);
      c(1, 2);
      c(2, 3);
      c(1, 3);
      break;
    // DimensionGid gives at most 3, so with an existing tensor and a dim taken from there, only 0
    // leads here.
    default:
      std::cout << "\n erreur !! Isovaleurs_Gid::SortieGrandeursQuelconque_TYPE_SIMPLE(..";
      Sortie(1);
  }
}

// A dim of 2 gets a third value, since the Vector description names U1, U2 and U3 for 2 as for 3:
// the point (4, 5) is followed by 0. With dim 1 nothing is added, as the description is then a
// Scalar.
void EcritCoordonneeGid(std::ostream& sort, const Coordonnee& c, int dim)
{
  sort << " ";
  c.Affiche(sort, ParaGlob::NbdigdoGR());
  if (dim == 2)
    sort << " 0. ";
}

// Messages of a value the format does not write; its text form goes to the file.
void NonImplanteGid(std::ostream& sort, const TypeQuelconque::Grandeur& g, bool tableau)
{
  if (tableau)
    std::cout << "\n attention : cas de sortie de grandeur tableau non implantee (mais il suffit de le demander !!) ";
  else
    std::cout << "\n attention : cas de sortie de grandeur de type secondaire "
              << NomType2Niveau(g.Type_structure_grandeurAssocie()) << " non implantee (mais il suffit de le demander !!) ";
  g.Ecriture_grandeur(sort);
  std::cout << "\n Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(... ";
}
}  // namespace

// Must stay in step with SortieGrandeursQuelconque: same structure and type cases, same element
// order, same dimensions. GiD ties a value to its description by position alone.
void Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(std::ostream& sort, const TypeQuelconque& q, bool aux_noeuds)
{
  const TypeQuelconque::Grandeur* g = q.Const_Grandeur_pointee();
  if (g == nullptr)
    return;
  const std::string nom = Mail_initiale_Gid::NomPourGid(q.EnuTypeQuelconque().NomPlein());
  // The suffix comes after the element number: element 2 of a table X is X2, or X2_N when
  // aux_noeuds is true.
  const std::string suffixe = aux_noeuds ? "_N" : "";
  switch (g->Type_structure_grandeurAssocie())
  {
    case TYPE_SIMPLE:
      EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(sort, *g, nom + suffixe, DimensionGid(*g, 1));
      break;
    case TABLEAU_T:
    {
      const EnumTypeGrandeur t = q.EnuTypeGrandeur();
      // A size of 0 runs neither loop, so no description is written, as no value is on the other
      // side.
      const int taille = isogmsh::TailleTableau(*g);
      if (EstScalaireGid(t))
        for (int j = 1; j <= taille; ++j)
          EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(sort, *g, nom + ChangeEntierSTring(j) + suffixe, 1);
      else if (t == TENSEURHH || t == COORDONNEE)
        for (int k = 1; k <= taille; ++k)
          EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(sort, *g, nom + ChangeEntierSTring(k) + suffixe,
                                                          DimensionGid(*g, k));
      else
        NonImplanteGid(sort, *g, true);
      break;
    }
    default: NonImplanteGid(sort, *g, false);
  }
}

// dim comes from the caller because the elements of a table are measured one by one and may
// differ.
void Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(std::ostream& sort,
                                                                     const TypeQuelconque::Grandeur& g,
                                                                     const std::string& nom, int dim)
{
  const char* const debut = "\n ResultDescription \"";
  const EnumTypeGrandeur t = g.Type_grandeurAssocie();
  const bool tenseur = t == TENSEURBB || t == TENSEURHH;
  // A tensor or point of dimension 1 has a single value, so it shares the scalar description,
  // without component names.
  if (EstScalaireGid(t) || ((tenseur || t == COORDONNEE) && dim == 1))
  {
    sort << debut << nom << "\" Scalar ";
    return;
  }
  if (tenseur && dim == 2)
  {
    sort << debut << nom << "\" PlainDeformationMatrix  "
         << "\n     ComponentNames \"A11\", \"A22\", \"A12\", \"A33\" ";
    return;
  }
  if (tenseur && dim == 3)
  {
    sort << debut << nom << "\" Matrix "
         << "\n     ComponentNames \"A11\", \"A22\", \"A33\", \"A12\", \"A23\", \"A13\" ";
    return;
  }
  if (t == COORDONNEE && (dim == 2 || dim == 3))
  {
    sort << debut << nom << "\" Vector " << "\n     ComponentNames \"U1\", \"U2\", \"U3\" ";
    return;
  }
  // Reached by a tensor whose dim is outside 1..3. The warning goes to the console, not to the
  // result file, and the method carries on to the scalar descriptions below.
  if (tenseur)
  {
    std::cout << (t == TENSEURBB ? "\n dimension inconsistante de tenseurBB = " : "\n dimension inconsistante de tenseurHH = ")
              << dim << " la sortie sera inexploitable sur Gid ";
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << (t == TENSEURBB ? "\n Isovaleurs_Gid::ExeOrdre(..." : "\n Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(...");
  }
  else if (t == COORDONNEE)
  {
    std::cout << "\n dimension inconsistante de Coordonnee = " << dim << " la sortie sera inexploitable sur Gid ";
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << "\n Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(...";
  }
  // any other kind, or a dimension outside 1..3: its scalars, one description each, as
  // its values are written
  const int c = g.NbMaxiNumeroOrdre();
  // A name X with 3 order numbers gives X1, X2, X3; a count of 0 writes nothing. The last loop of
  // SortieGrandeursQuelconque_TYPE_SIMPLE runs over the same count.
  for (int i = 1; i <= c; ++i)
    sort << debut << nom << ChangeEntierSTring(i) << "\" Scalar ";
}

void Isovaleurs_Gid::SortieGrandeursQuelconque(std::ostream& sort, const TypeQuelconque& q)
{
  const TypeQuelconque::Grandeur* g = q.Const_Grandeur_pointee();
  if (g == nullptr)
    return;
  const int nb = ParaGlob::NbdigdoGR();
  switch (g->Type_structure_grandeurAssocie())
  {
    case TYPE_SIMPLE: SortieGrandeursQuelconque_TYPE_SIMPLE(sort, *g, DimensionGid(*g, 1)); break;
    case TABLEAU_T:
    {
      const EnumTypeGrandeur t = q.EnuTypeGrandeur();
      const int taille = isogmsh::TailleTableau(*g);
      if (EstScalaireGid(t))
      {
        // Order number j is read as element j of the table, a scalar element having one value.
        for (int j = 1; j <= taille; ++j)
          sort << std::setw(nb) << std::setprecision(nb) << g->GrandeurNumOrdre(j) << " ";
      }
      else if (t == TENSEURHH)
      {
        // The dimension is asked for element by element, as for the descriptions; an element whose
        // accessor gives null is passed over.
        for (int k = 1; k <= taille; ++k)
          if (const TenseurHH* h = isogmsh::TenseurHHDe(*g, k))
            EcritTenseurGid(sort, *h, DimensionGid(*g, k));
      }
      else if (t == COORDONNEE)
      {
        for (int i = 1; i <= taille; ++i)
          if (const Coordonnee* c = isogmsh::CoordonneeDe(*g, i))
            EcritCoordonneeGid(sort, *c, std::abs(c->Dimension()));
      }
      else
        NonImplanteGid(sort, *g, true);
      break;
    }
    default: NonImplanteGid(sort, *g, false);
  }
}

// dim has to be the one given to the description of the same quantity, as it sets how many
// components are written. A tensor or point whose accessor returns null joins the last branch,
// which agrees with the scalar descriptions made for dimension 0.
void Isovaleurs_Gid::SortieGrandeursQuelconque_TYPE_SIMPLE(std::ostream& sort, const TypeQuelconque::Grandeur& g,
                                                           int dim)
{
  const int nb = ParaGlob::NbdigdoGR();
  const EnumTypeGrandeur t = g.Type_grandeurAssocie();
  if (EstScalaireGid(t))
    sort << std::setw(nb) << std::setprecision(nb) << g.GrandeurNumOrdre(1) << " ";
  else if (t == TENSEURHH && isogmsh::TenseurHHDe(g, 1) != nullptr)
    EcritTenseurGid(sort, *isogmsh::TenseurHHDe(g, 1), dim);
  else if (t == TENSEURBB && isogmsh::TenseurBBDe(g, 1) != nullptr)
    EcritTenseurGid(sort, *isogmsh::TenseurBBDe(g, 1), dim);
  else if (t == COORDONNEE && isogmsh::CoordonneeDe(g, 1) != nullptr)
    EcritCoordonneeGid(sort, *isogmsh::CoordonneeDe(g, 1), dim);
  else
  {
    // any other kind: its scalars, matching the "Scalar" descriptions; never a stop in the
    // middle of a calculation
    const int c = g.NbMaxiNumeroOrdre();
    for (int i = 1; i <= c; ++i)
      sort << std::setw(nb) << std::setprecision(nb) << g.GrandeurNumOrdre(i) << " ";
  }
}
