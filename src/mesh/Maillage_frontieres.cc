// Boundary of a mesh: exterior boundary elements with their neighbours, the nodes on the
// boundary, the node-to-Front index, the 3D edge list and, for every element, its
// boundaries with the coinciding boundaries of the other elements.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Cheap necessary condition of coincidence: as many nodes, and b's first node among a's.
bool Peut_coincider(const ElFrontiere& a, const ElFrontiere& b)
{
  const Tableau<Noeud*>& ta = a.TabNoeud_const();
  const Tableau<Noeud*>& tb = b.TabNoeud_const();
  if (ta.Taille() != tb.Taille() || ta.Taille() == 0)
    return false;
  const Noeud* premier = tb(1);
  for (int i = 1; i <= ta.Taille(); ++i)
    if (ta(i) == premier)
      return true;
  return false;
}

bool Coincident(const ElFrontiere& a, const ElFrontiere& b) { return Peut_coincider(a, b) && a == b; }

// A candidate neighbour and its place: in the boundary list, or (element, boundary of it).
using Candidat = std::pair<std::pair<int, int>, Front*>;

// The candidates in the order of their places, each once, as a table: an order that does not
// depend on where the boundaries lie in memory.
Tableau<Front*> Table_unique(std::vector<Candidat>& cand)
{
  std::sort(cand.begin(), cand.end(), [](const Candidat& a, const Candidat& b) { return a.first < b.first; });
  cand.erase(std::unique(cand.begin(), cand.end(),
                         [](const Candidat& a, const Candidat& b) { return a.second == b.second; }),
             cand.end());
  Tableau<Front*> t(static_cast<int>(cand.size()));
  for (int i = 1; i <= t.Taille(); ++i)
    t(i) = cand[i - 1].second;
  return t;
}

}  // namespace

// ------------------------------------------------------------------ node-to-Front index

void Maillage::Calcul_indice_NFr()
{
  const int nn = tab_noeud.Taille();
  indice_NFr.Change_taille(nn);
  for (int i = 1; i <= nn; ++i)
    indice_NFr(i).clear();
  for (Front& f : listFrontiere)
  {
    const Tableau<Noeud*>& tn = f.Eleme()->TabNoeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
      indice_NFr(tn(j)->Num_noeud()).push_back(&f);
  }
  // In the order of listFrontiere, as for the node-to-elements index.
  for (int i = 1; i <= nn; ++i)
    indice_NFr(i).unique();
}

const Tableau<List_io<Front*> >& Maillage::Indice_NFr()
{
  if (indice_NFr.Taille() == 0)
    Calcul_indice_NFr();
  return indice_NFr;
}

// ------------------------------------------------------------------ exterior boundary

void Maillage::CreeElemFront()
{
  if (!Faces_comparables_avant_construction())
  {
    CreeElemFront_toutes_faces();
    return;
  }
  listFrontiere.clear();
  for (int i = 1; i <= indice_NFr.Taille(); ++i)
    indice_NFr(i).clear();  // pointed into the old list
  const int ne = tab_element.Taille();

  // The faces as the elements would build them (the nodes of Nonf), not built: face
  // (e, k) is number debut[e] + k - 1, its nodes start at noeuds[premier[f]].
  std::vector<int> debut(ne + 2, 0);
  debut[1] = 0;
  for (int e = 1; e <= ne; ++e)
    debut[e + 1] = debut[e] + tab_element(e)->ElementGeometrique_const().NbFe();
  const int nf = debut[ne + 1];
  std::vector<int> premier(nf + 1, 0);
  std::vector<Noeud*> noeuds;
  std::vector<const ElemGeomC0*> ref(nf, nullptr);
  for (int e = 1; e <= ne; ++e)
  {
    const Element* E = tab_element(e);
    const ElemGeomC0& geom = E->ElementGeometrique_const();
    const Tableau<Noeud*>& tn = E->Tab_noeud_const();
    for (int k = 1; k <= geom.NbFe(); ++k)
    {
      const int f = debut[e] + k - 1;
      premier[f] = static_cast<int>(noeuds.size());
      ref[f] = geom.ElemFace(k);
      const Tableau<int>& loc = geom.Nonf()(k);
      for (int i = 1; i <= loc.Taille(); ++i)
        noeuds.push_back(tn(loc(i)));
    }
  }
  premier[nf] = static_cast<int>(noeuds.size());

  // The comparison of two built faces (ElFrontiere ==, after Peut_coincider), on their
  // nodes and reference elements.
  Tableau<Noeud*> ta, tb;
  const auto coincident = [&](int a, int b) {
    const int na = premier[a + 1] - premier[a];
    if (na != premier[b + 1] - premier[b] || na == 0)
      return false;
    const Noeud* const* pa = &noeuds[premier[a]];
    const Noeud* const* pb = &noeuds[premier[b]];
    if (std::find(pa, pa + na, pb[0]) == pa + na)
      return false;
    const ElemGeomC0& ga = *ref[a];
    const ElemGeomC0& gb = *ref[b];
    if (ga.TypeGeometrie() != gb.TypeGeometrie() || ga.TypeInterpolation() != gb.TypeInterpolation() ||
        ga.Nbne() != gb.Nbne())
      return false;
    ta.Change_taille(na);
    tb.Change_taille(na);
    for (int i = 1; i <= na; ++i)
    {
      ta(i) = noeuds[premier[a] + i - 1];
      tb(i) = noeuds[premier[b] + i - 1];
    }
    static const std::string lieu = "\n Maillage::CreeElemFront(... ";
    return MemesNoeudsParTranches(ta, tb, na <= 2 ? Tableau<int>() : ga.Ind(), lieu);
  };

  // The deletions of the construction by whole tables, in the same order: a face sharing
  // its nodes with a face of another element is interior, and so is that face.
  Calcul_indice();
  std::vector<char> vivante(nf, 1);
  std::vector<int> exterieures;  // in the order of the list of Fronts
  for (int e = 1; e <= ne; ++e)
  {
    Element* E = tab_element(e);
    for (int a = debut[e]; a < debut[e + 1]; ++a)
    {
      if (!vivante[a])
        continue;
      bool trouve = false;
      if (premier[a + 1] > premier[a])
        for (Element* F : indice(noeuds[premier[a]]->Num_noeud()))
        {
          if (F == E)
            continue;
          const int nF = F->Num_elt_const();
          for (int b = debut[nF]; b < debut[nF + 1]; ++b)
            if (vivante[b] && coincident(a, b))
            {
              vivante[b] = 0;
              trouve = true;
              break;
            }
        }
      if (trouve)
        vivante[a] = 0;
      else
        exterieures.push_back(a);
    }
  }

  // Only the exterior faces are built; the other entries stay null, the table incomplete.
  for (int e = 1; e <= ne; ++e)
    tab_element(e)->Faces_vides(debut[e + 1] - debut[e]);
  std::size_t p = 0;
  for (int e = 1; e <= ne; ++e)
  {
    Element* E = tab_element(e);
    for (; p < exterieures.size() && exterieures[p] < debut[e + 1]; ++p)
    {
      const int k = exterieures[p] - debut[e] + 1;
      listFrontiere.emplace_back(*E->Frontiere_surfacique(k, true), E, E->Num_de_frontiere_dans_le_type(k), 0);
    }
  }
  // A face found exterior and met later by another face is deleted, as it would have been.
  for (std::size_t q = 0; q < exterieures.size(); ++q)
  {
    const int a = exterieures[q];
    if (vivante[a])
      continue;
    const int e = static_cast<int>(std::upper_bound(debut.begin() + 1, debut.end(), a) - debut.begin()) - 1;
    Element* E = tab_element(e);
    E->SupprimeFront(E->Tab_frontiere()(a - debut[e] + 1));
  }
  indice.Libere();
  Fin_CreeElemFront();
}

bool Maillage::Faces_comparables_avant_construction() const
{
  if (ParaGlob::Dimension() != 3 || ParaGlob::AxiSymetrie())
    return false;
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Element* E = tab_element(e);
    if (E->Num_elt_const() != e || Type_geom_generique(E->Id_geometrie()) != VOLUME)
      return false;
    const ElemGeomC0& geom = E->ElementGeometrique_const();
    for (int k = 1; k <= geom.NbFe(); ++k)
    {
      const ElemGeomC0* f = geom.ElemFace(k);
      if (f == nullptr || f->Nbne() != geom.Nonf()(k).Taille())
        return false;
      int somme = 0;
      for (int i = 1; i <= f->Ind().Taille(); ++i)
        somme += f->Ind()(i);
      if (f->Nbne() > 2 && somme != f->Nbne())
        return false;
    }
  }
  return true;
}

void Maillage::CreeElemFront_toutes_faces()
{
  listFrontiere.clear();
  for (int i = 1; i <= indice_NFr.Taille(); ++i)
    indice_NFr(i).clear();  // pointed into the old list
  const int ne = tab_element.Taille();
  for (int e = 1; e <= ne; ++e)
    tab_element(e)->Frontiere(true);
  Calcul_indice();
  for (int e = 1; e <= ne; ++e)
  {
    Element* E = tab_element(e);
    // The table keeps its place: entries are only set to null.
    const Tableau<ElFrontiere*>& tE = E->Tab_frontiere();
    for (int k = 1; k <= tE.Taille(); ++k)
    {
      ElFrontiere* B = tE(k);
      if (B == nullptr)
        continue;
      bool trouve = false;
      const int n = B->TabNoeud_const()(1)->Num_noeud();
      for (Element* F : indice(n))
      {
        if (F == E)
          continue;
        const Tableau<ElFrontiere*>& tF = F->Tab_frontiere();
        for (int l = 1; l <= tF.Taille(); ++l)
        {
          ElFrontiere* C = tF(l);
          // Coincidence does not depend on the direction in which the nodes are run.
          if (C != nullptr && Coincident(*B, *C))
          {
            F->SupprimeFront(C);
            trouve = true;
            break;
          }
        }
      }
      if (trouve)
        E->SupprimeFront(B);  // shared by two elements or more: interior
      else
        listFrontiere.emplace_back(*B, E, E->Num_de_frontiere_dans_le_type(k), 0);
    }
  }
  indice.Libere();
  Fin_CreeElemFront();
}

void Maillage::Fin_CreeElemFront()
{
  MitoyenFront();

  std::vector<char> sur_front(tab_noeud.Taille() + 1, 0);
  int nb = 0;
  for (Front& f : listFrontiere)
  {
    const Tableau<Noeud*>& tn = f.Eleme()->TabNoeud_const();
    for (int j = 1; j <= tn.Taille(); ++j)
    {
      char& s = sur_front[tn(j)->Num_noeud()];
      if (!s)
        ++nb;
      s = 1;
    }
  }
  tab_noeud_front.Change_taille(nb);
  int pos = 0;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    if (sur_front[i])
      tab_noeud_front(++pos) = tab_noeud(i);
}

void Maillage::MitoyenFront()
{
  Calcul_indice_NFr();
  std::unordered_map<const Front*, int> rang;  // place of each boundary in the list
  for (Front& F : listFrontiere)
    rang.emplace(&F, static_cast<int>(rang.size()));
  std::vector<Candidat> cand;
  for (Front& F : listFrontiere)
  {
    cand.clear();
    Tableau<ElFrontiere*>& sF = F.Eleme()->Frontiere();
    for (int i = 1; i <= sF.Taille(); ++i)
    {
      const ElFrontiere* s = sF(i);
      if (s == nullptr || s->TabNoeud_const().Taille() == 0)
        continue;
      const int n = s->TabNoeud_const()(1)->Num_noeud();
      for (Front* G : indice_NFr(n))
      {
        if (G == &F)
          continue;
        Tableau<ElFrontiere*>& sG = G->Eleme()->Frontiere();
        for (int j = 1; j <= sG.Taille(); ++j)
          if (sG(j) != nullptr && Coincident(*s, *sG(j)))
          {
            cand.push_back({{rang.at(G), 0}, G});
            break;
          }
      }
    }
    F.DefMitoyen(Table_unique(cand));
  }
  for (Front& F : listFrontiere)
    F.Eleme()->EffaceFrontiere();
}

void Maillage::CreeListFrontiere_ligne_3D()
{
  if (ParaGlob::Dimension() != 3 || ParaGlob::AxiSymetrie())
    return;
  if (listFrontiere.empty())
    CreeElemFront();
  listFrontiere_ligne_3D.clear();
  // Each element gives its edges once, however many exterior faces it owns.
  std::vector<char> fait(tab_element.Taille() + 1, 0);
  for (Front& f : listFrontiere)
  {
    Element* owner = f.PtEI();
    if (Type_geom_generique(owner->Id_geometrie()) != VOLUME)
      continue;
    char& deja = fait[owner->Num_elt_const()];
    if (deja)
      continue;
    deja = 1;
    const int nbse = owner->ElementGeometrique().NbSe();
    for (int i = 1; i <= nbse; ++i)
    {
      ElFrontiere* arete = owner->Frontiere_lineique(i, true);
      if (arete != nullptr)
        listFrontiere_ligne_3D.push_back(Front(*arete, owner, i, 0));
    }
  }
  listFrontiere_ligne_3D.sort();
  listFrontiere_ligne_3D.unique([](const Front& a, const Front& b) { return a.MemeOrigine(b); });
}

// ------------------------------------------------------------------ boundaries of every element

void Maillage::Calcul_tous_les_front_et_leurs_mitoyens()
{
  const int ne = tab_element.Taille();
  mitoyen_de_chaque_element.Change_taille(0);  // the old Fronts point to each other
  mitoyen_de_chaque_element.Change_taille(ne);
  for (int i = 1; i <= ne; ++i)
  {
    Element* el = tab_element(i);
    const Tableau<ElFrontiere*>& T = el->Frontiere(true);
    Tableau<Front>& tf = mitoyen_de_chaque_element(i);
    tf.Change_taille(T.Taille());
    for (int j = 1; j <= T.Taille(); ++j)
      if (T(j) != nullptr)
        tf(j) = Front(*T(j), el, j, 0);
  }
  Calcul_indice();
  std::vector<Candidat> cand;
  for (int k = 1; k <= ne; ++k)
  {
    Tableau<Front>& tk = mitoyen_de_chaque_element(k);
    for (int l = 1; l <= tk.Taille(); ++l)
    {
      const ElFrontiere* B = tk(l).Eleme_const();
      if (B == nullptr)
        continue;
      cand.clear();
      for (Element* p : indice(B->TabNoeud_const()(1)->Num_noeud()))
      {
        const int np = p->Num_elt_const();
        if (np == k)
          continue;
        Tableau<Front>& tp = mitoyen_de_chaque_element(np);
        for (int m = 1; m <= tp.Taille(); ++m)
          if (tp(m).Eleme_const() != nullptr && Coincident(*B, *tp(m).Eleme_const()))
            cand.push_back({{np, m}, &tp(m)});
      }
      tk(l).DefMitoyen(Table_unique(cand));
    }
  }
  indice.Libere();
}
