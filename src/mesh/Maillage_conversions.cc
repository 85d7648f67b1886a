// Interpolation conversions of the elements (linear to incomplete quadratic, incomplete
// to complete quadratic) and relocation of the middle nodes of quadratic edges.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <list>
#include <unordered_map>
#include <vector>

#include "containers/Basiques.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

// ------------------------------------------------------------------ PosiEtNoeud

bool Maillage::PosiEtNoeud::operator==(const PosiEtNoeud& a) const
{
  const Coordonnee& x = noeud->Coord0();
  const Coordonnee& y = a.noeud->Coord0();
  double d2 = 0.;
  for (int i = 1; i <= x.Dimension(); ++i)
  {
    const double d = x(i) - y(i);
    d2 += d * d;
  }
  return std::sqrt(d2) <= ConstMath::unpeupetit;
}

bool Maillage::PosiEtNoeud::operator!=(const PosiEtNoeud& a) const
{
  const Coordonnee& x = noeud->Coord0();
  const Coordonnee& y = a.noeud->Coord0();
  for (int i = 1; i <= x.Dimension(); ++i)
    if (x(i) != y(i))
      return true;
  return false;
}

namespace {

// Lexicographic comparison of x and y on the first dim components; the last level is
// strict or not.
bool Avant(const Coordonnee& x, const Coordonnee& y, bool dernier_strict)
{
  const int dim = x.Dimension();
  for (int i = 1; i < dim; ++i)
  {
    if (x(i) < y(i))
      return true;
    if (x(i) > y(i))
      return false;
  }
  return dernier_strict ? x(dim) < y(dim) : x(dim) <= y(dim);
}

}  // namespace

bool Maillage::PosiEtNoeud::operator<(const PosiEtNoeud& a) const
{
  const Coordonnee& x = noeud->Coord0();
  const int dim = x.Dimension();
  KV_VERIF(dim >= 1 && dim <= 3, "\n erreur le cas différent de 1 2 3 n'est pas admissible ici= "
                                     << dim << "\n bool Maillage::PosiEtNoeud::operator < (co... ");
  return Avant(x, a.noeud->Coord0(), true);
}

bool Maillage::PosiEtNoeud::operator<=(const PosiEtNoeud& a) const
{
  const Coordonnee& x = noeud->Coord0();
  const int dim = x.Dimension();
  KV_VERIF(dim >= 1 && dim <= 3, "\n erreur le cas différent de 1 2 3 n'est pas admissible ici= "
                                     << dim << "\n bool Maillage::PosiEtNoeud::operator <= (co... ");
  return Avant(x, a.noeud->Coord0(), false);
}

// ------------------------------------------------------------------ queries

bool Maillage::Contient_lineaire() const
{
  for (int e = 1; e <= tab_element.Taille(); ++e)
    if (tab_element(e)->Id_interpolation() == LINEAIRE)
      return true;
  return false;
}

bool Maillage::Contient_quadratique_incomplet() const
{
  for (int e = 1; e <= tab_element.Taille(); ++e)
    if (tab_element(e)->Id_interpolation() == QUADRATIQUE)
      return true;
  return false;
}

// ------------------------------------------------------------------ conversions

namespace {

// Merges the coincident new nodes (distance <= 1e-7 between initial positions), and a
// new node lying on a node of `fixes` (the nodes of the elements left as they were, on
// an edge or face shared with a converted element) into that node. Each group of nodes
// linked by coincidence keeps its node of `fixes` when it has one, else its last record
// in creation order; the element of every other record is given the kept node and the
// dropped node is deleted. Nodes are compared only within neighbouring cells of a grid
// whose cells are at least as large as the tolerance, so the cost stays linear. The pairs
// stay aligned with the records.
void Fusionne_coincidents(std::vector<Maillage::PosiEtNoeud>& recs, std::vector<DeuxEntiers>& paires,
                          const std::vector<Noeud*>& fixes)
{
  const int n = static_cast<int>(recs.size());
  if (n == 0 || (n < 2 && fixes.empty()))
    return;
  // Points 0..F-1: the fixed nodes; F..F+n-1: the records.
  const int F = static_cast<int>(fixes.size());
  const int total = F + n;
  auto noeud = [&](int p) -> Noeud* { return p < F ? fixes[p] : recs[p - F].noeud; };
  const int dim = recs[0].noeud->Coord0().Dimension();
  const double tol = ConstMath::unpeupetit;
  // Cell size: twice the tolerance, widened on very large meshes so that cell indices
  // stay far inside 64-bit integers.
  const double infini = std::numeric_limits<double>::infinity();
  std::array<double, 3> mini{infini, infini, infini};
  std::array<double, 3> maxi{-infini, -infini, -infini};
  for (int p = 0; p < total; ++p)
  {
    const Coordonnee& x = noeud(p)->Coord0();
    for (int i = 1; i <= std::min(dim, x.Dimension()); ++i)
      if (std::isfinite(x(i)))
      {
        mini[i - 1] = std::min(mini[i - 1], x(i));
        maxi[i - 1] = std::max(maxi[i - 1], x(i));
      }
  }
  double etendue = 0.;
  for (int i = 0; i < dim; ++i)
    if (mini[i] <= maxi[i])
      etendue = std::max(etendue, maxi[i] - mini[i]);
  const double h = std::max(2. * tol, etendue * 1.e-9);

  using Cle = std::array<std::int64_t, 3>;
  struct Hache
  {
    std::size_t operator()(const Cle& c) const
    {
      std::uint64_t v = static_cast<std::uint64_t>(c[0]) * 0x9E3779B97F4A7C15ULL;
      v ^= static_cast<std::uint64_t>(c[1]) + 0x7F4A7C159E3779B9ULL + (v << 6) + (v >> 2);
      v ^= static_cast<std::uint64_t>(c[2]) + 0x94D049BB133111EBULL + (v << 6) + (v >> 2);
      return v;
    }
  };
  // Cell of a point; false when a coordinate is not finite (it then coincides with nothing).
  auto cellule = [&](const Coordonnee& x, Cle& cle) {
    cle = Cle{0, 0, 0};
    if (x.Dimension() != dim)
      return false;
    for (int i = 1; i <= dim; ++i)
    {
      if (!std::isfinite(x(i)))
        return false;
      cle[i - 1] = static_cast<std::int64_t>(std::floor((x(i) - mini[i - 1]) / h));
    }
    return true;
  };
  std::unordered_map<Cle, std::vector<int>, Hache> grille;
  grille.reserve(total);

  // Union-find; the root of a group is its first fixed node, else its last record.
  std::vector<int> parent(total);
  for (int p = 0; p < total; ++p)
    parent[p] = p;
  auto racine = [&parent](int p) {
    while (parent[p] != p)
    {
      parent[p] = parent[parent[p]];
      p = parent[p];
    }
    return p;
  };
  auto unit = [&](int a, int b) {
    const int ra = racine(a), rb = racine(b);
    if (ra == rb)
      return;
    int garde;
    if (ra < F || rb < F)
      garde = (ra < F && rb < F) ? std::min(ra, rb) : (ra < F ? ra : rb);
    else
      garde = std::max(ra, rb);
    parent[ra == garde ? rb : ra] = garde;
  };

  Cle cle;
  for (int p = 0; p < F; ++p)
    if (cellule(noeud(p)->Coord0(), cle))
      grille[cle].push_back(p);
  const int d1 = dim >= 1 ? 1 : 0, d2 = dim >= 2 ? 1 : 0, d3 = dim >= 3 ? 1 : 0;
  for (int p = F; p < total; ++p)
  {
    const Maillage::PosiEtNoeud& r = recs[p - F];
    if (!cellule(r.noeud->Coord0(), cle))
      continue;
    for (int a = -d1; a <= d1; ++a)
      for (int b = -d2; b <= d2; ++b)
        for (int c = -d3; c <= d3; ++c)
        {
          const auto it = grille.find(Cle{cle[0] + a, cle[1] + b, cle[2] + c});
          if (it == grille.end())
            continue;
          for (int q : it->second)
            if (r == Maillage::PosiEtNoeud(noeud(q), nullptr))
              unit(q, p);
        }
    grille[cle].push_back(p);
  }

  std::vector<Maillage::PosiEtNoeud> restants;
  std::vector<DeuxEntiers> paires_restantes;
  restants.reserve(recs.size());
  paires_restantes.reserve(recs.size());
  for (int p = F; p < total; ++p)
  {
    const Maillage::PosiEtNoeud& r = recs[p - F];
    const int g = racine(p);
    if (g == p)
    {
      restants.push_back(r);
      paires_restantes.push_back(paires[p - F]);
      continue;
    }
    r.elem->Reaffectation_pointeur_noeud(r.noeud, noeud(g));
    delete r.noeud;
  }
  recs.swap(restants);
  paires.swap(paires_restantes);
}

}  // namespace

void Maillage::Transfo_lin_quadraIncomp(LesReferences& lesRef) { Transfo_interpolation(lesRef, true); }

void Maillage::Transfo_quadraIncomp_quadraComp(LesReferences& lesRef) { Transfo_interpolation(lesRef, false); }

void Maillage::Transfo_interpolation(LesReferences& lesRef, bool depuis_lineaire)
{
  const Enum_interpol source = depuis_lineaire ? LINEAIRE : QUADRATIQUE;
  const Enum_interpol cible = depuis_lineaire ? QUADRATIQUE : QUADRACOMPL;
  const int m = tab_noeud.Taille();
  KV_VERIF(m != 0, "\n erreur le maillage contiend 0 noeud en propre, ce qui est insufisent pour la routine");

  // Every new element is made before anything changes, so that a missing kind leaves the
  // mesh as it was.
  std::vector<int> numeros;
  std::vector<Element*> nouveaux;
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Element& ancien = *tab_element(e);
    if (ancien.Id_interpolation() != source)
      continue;
    Element::Signature sig = ancien.Signature_element();
    sig.id_interpol = cible;
    Element* el = Element::Choix_element(ancien.Num_maillage(), ancien.Num_elt_const(), sig);
    if (el == nullptr)
    {
      for (Element* p : nouveaux)
        delete p;
      if (depuis_lineaire)
        std::cout << "\n erreur de creation d'un element quadratique incomplet a partir d'un lineaire"
                  << "\n signature du lineaire: interpolation ";
      else
        std::cout << "\n erreur de creation d'un element quadratique complet a partir d'un incomplet"
                  << "\n signature du quadratique incomplet: interpolation ";
      std::cout << Nom_interpol(sig.id_interpol) << " geometrie: " << Nom_geom(sig.id_geom)
                << " problem: " << NomElemTypeProblem(sig.id_problem) << " infos_annexes: " << sig.infos_annexes
                << (depuis_lineaire ? "\n Maillage::Transfo_lin_quadraIncomp(..."
                                    : "\n Maillage::Transfo_quadraIncomp_quadraComp(...");
      Sortie(1);
    }
    numeros.push_back(e);
    nouveaux.push_back(el);
  }
  if (nouveaux.empty())
    return;
  // Nodes of the elements left as they are: a new node on one of them is that node.
  std::vector<Noeud*> fixes;
  {
    std::vector<bool> converti(tab_element.Taille() + 1, false);
    for (int e : numeros)
      converti[e] = true;
    std::vector<bool> pris(m + 1, false);
    for (int e = 1; e <= tab_element.Taille(); ++e)
    {
      if (converti[e])
        continue;
      const Tableau<Noeud*>& tn = tab_element(e)->Tab_noeud_const();
      for (int j = 1; j <= tn.Taille(); ++j)
      {
        const int num = tn(j)->Num_noeud();
        if (num >= 1 && num <= m && !pris[num])
        {
          pris[num] = true;
          fixes.push_back(tn(j));
        }
      }
    }
  }

  // The new elements take over the old nodes and create the missing ones.
  std::vector<PosiEtNoeud> recs;
  std::vector<DeuxEntiers> paires;
  int nb = m;
  try
  {
    for (std::size_t k = 0; k < nouveaux.size(); ++k)
    {
      const Element& ancien = *tab_element(numeros[k]);
      std::list<DeuxEntiers> li_bornes;
      const std::list<Noeud*> crees = depuis_lineaire ? nouveaux[k]->Construct_from_lineaire(ancien, li_bornes, nb)
                                                      : nouveaux[k]->Construct_from_imcomplet(ancien, li_bornes, nb);
      for (Noeud* n : crees)
        recs.emplace_back(n, nouveaux[k]);
      KV_VERIF(li_bornes.size() == crees.size(),
               "\n erreur : " << crees.size() << " noeuds crees mais " << li_bornes.size()
                              << " couples de bornes, pour l'element " << numeros[k]
                              << (depuis_lineaire ? "\n Maillage::Transfo_lin_quadraIncomp(..."
                                                  : "\n Maillage::Transfo_quadraIncomp_quadraComp(..."));
      nb += static_cast<int>(crees.size());
      paires.insert(paires.end(), li_bornes.begin(), li_bornes.end());
    }
  }
  catch (...)
  {
    for (const PosiEtNoeud& r : recs)
      delete r.noeud;
    for (Element* p : nouveaux)
      delete p;
    RelanceSiSortie();
    throw;
  }

  Fusionne_coincidents(recs, paires, fixes);

  // Each new node follows the old node numbered (i + j) / 2 of its pair.
  std::vector<std::vector<Noeud*> > apres(m + 1);
  for (std::size_t k = 0; k < recs.size(); ++k)
  {
    int i = (paires[k].un + paires[k].deux) / 2;
    i = std::min(std::max(i, 1), m);  // a pair outside the old numbers goes to an end
    apres[i].push_back(recs[k].noeud);
  }
  Tableau<Noeud*> table(m + static_cast<int>(recs.size()));
  Tableau<int> nv_num(m, 0);
  int pos = 0;
  for (int i = 1; i <= m; ++i)
  {
    table(++pos) = tab_noeud(i);
    nv_num(i) = pos;
    for (Noeud* n : apres[i])
      table(++pos) = n;
  }
  tab_noeud = table;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    tab_noeud(i)->Change_num_noeud(i);

  // Node references follow the old nodes; "N_tout" names every node again.
  if (lesRef.NbMaillages() >= idmail)
  {
    lesRef.Mise_a_jour_ref_noeud(nv_num, idmail);
    if (lesRef.Existe("N_tout", idmail))
      Ajoute_ref_tout(lesRef, "N_tout", tab_noeud.Taille(), idmail, 1);
  }
  if (depuis_lineaire)
    std::cout << "\n *** attention les references generes ici ne sont pas bonnes !! , seul le maillage est "
              << " actuellement correcte ";

  // The derived data describe the old elements: cleared before these go.
  Efface_donnees_derivees();
  for (std::size_t k = 0; k < nouveaux.size(); ++k)
  {
    Element*& place = tab_element(numeros[k]);
    delete place;
    place = nouveaux[k];
  }
  if (ParaGlob::NiveauImpression() > 2)
    std::cout << "\n " << nouveaux.size() << " element(s) transforme(s), " << recs.size()
              << " noeud(s) ajoute(s) au maillage " << nomDuMaillage << std::endl;
}

// ------------------------------------------------------------------ middle nodes

void Maillage::RelocPtMilieuMailleQuadra()
{
  const double tol = ConstMath::unpeupetit;
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    Element& el = *tab_element(e);
    const ElemGeomC0& geo = el.ElementGeometrique_const();
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    for (int j = 1; j <= geo.NbSe(); ++j)
    {
      if (geo.ElemSeg(j)->TypeInterpolation() != QUADRACOMPL)
        continue;
      const Tableau<int>& nons = geo.NonS()(j);
      Noeud* nA = tn(nons(1));
      Noeud* nB = tn(nons(2));
      Noeud* nC = tn(nons(3));
      const Coordonnee A = nA->Coord0();
      const Coordonnee B = nB->Coord0();
      const Coordonnee C = nC->Coord0();
      const int dim = A.Dimension();
      const Coordonnee AB = B - A;
      const Coordonnee AC = C - A;
      const double L = AC.Norme();
      if (AB.Norme() < tol || L < tol || (C - B).Norme() < tol)
      {
        std::cout << "\n erreur deux des trois points du segment quadratique sont confondu a l'instant 0"
                  << "\n il n'est pas possible d'effectuer la relocalisation du noeud milieu pour ce segment"
                  << "\n Maillage::RelocPtMilieuMailleQuadra()";
        nA->Affiche();
        nB->Affiche();
        nC->Affiche();
        continue;
      }
      const Coordonnee o = AC / L;
      Coordonnee u(dim);
      double d = 0.;
      if (dim == 2)
      {
        u(1) = -o(2);
        u(2) = o(1);
        d = std::fabs(o(1) * AB(2) - o(2) * AB(1));
      }
      else if (dim == 3)
      {
        const Coordonnee w(o(2) * AB(3) - o(3) * AB(2), o(3) * AB(1) - o(1) * AB(3), o(1) * AB(2) - o(2) * AB(1));
        d = w.Norme();
        if (d > tol)
        {
          const Coordonnee n = w / d;
          u = Coordonnee(n(2) * o(3) - n(3) * o(2), n(3) * o(1) - n(1) * o(3), n(1) * o(2) - n(2) * o(1));
        }
      }
      Coordonnee nouveau = (A + C) * 0.5;
      if (d > tol)
      {
        const double a = AB * o;
        const double b = AB * u;
        // The parabola over the chord exists only when B projects strictly inside it;
        // otherwise the middle of the chord, never an unbounded point.
        if (a > tol && L - a > tol)
        {
          const Coordonnee p = A + o * (0.5 * L) + u * (L * L * b / (4. * a * (L - a)));
          bool fini = true;
          for (int i = 1; i <= dim; ++i)
            fini = fini && std::isfinite(p(i));
          if (fini)
            nouveau = p;
        }
        else if (ParaGlob::NiveauImpression() > 0)
          std::cout << "\n attention : le noeud milieu " << nB->Num_noeud() << " de l'element " << e
                    << " se projette hors de la corde " << nA->Num_noeud() << " " << nC->Num_noeud()
                    << ", il est place au milieu de la corde "
                    << "\n Maillage::RelocPtMilieuMailleQuadra()";
      }
      nB->Change_coord0(nouveau);
    }
  }
}
