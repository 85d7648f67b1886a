// Boundary of a mesh: exterior boundary elements with their neighbours, the nodes on the
// boundary, the node-to-Front index, the 3D edge list and, for every element, its
// boundaries with the coinciding boundaries of the other elements.

#include <algorithm>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"
#include "mesh/Maillage.h"
#include "mesh/Noeud.h"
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

// The candidates sorted by identity, each once, as a table.
Tableau<Front*> Table_unique(std::vector<Front*>& cand)
{
  std::sort(cand.begin(), cand.end());
  cand.erase(std::unique(cand.begin(), cand.end()), cand.end());
  Tableau<Front*> t(static_cast<int>(cand.size()));
  for (int i = 1; i <= t.Taille(); ++i)
    t(i) = cand[i - 1];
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
  for (int i = 1; i <= nn; ++i)
  {
    indice_NFr(i).sort();
    indice_NFr(i).unique();
  }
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
  listFrontiere.clear();
  indice_NFr.Libere();  // pointed into the old list
  const int ne = tab_element.Taille();
  for (int e = 1; e <= ne; ++e)
    tab_element(e)->Frontiere(true);
  Calcul_indice();
  for (int e = 1; e <= ne; ++e)
  {
    Element* E = tab_element(e);
    // The table keeps its place: entries are only set to null.
    const Tableau<ElFrontiere*>& tE = E->Frontiere(false);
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
        const Tableau<ElFrontiere*>& tF = F->Frontiere(false);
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
        listFrontiere.push_back(Front(*B, E, E->Num_de_frontiere_dans_le_type(k), 0));
    }
  }
  indice.Libere();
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
  std::vector<Front*> cand;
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
            cand.push_back(G);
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
  std::vector<Element*> faits;
  for (Front& f : listFrontiere)
  {
    Element* owner = f.PtEI();
    if (Type_geom_generique(owner->Id_geometrie()) != VOLUME)
      continue;
    if (std::find(faits.begin(), faits.end(), owner) != faits.end())
      continue;
    faits.push_back(owner);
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
  std::vector<Front*> cand;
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
            cand.push_back(&tp(m));
      }
      tk(l).DefMitoyen(Table_unique(cand));
    }
  }
  indice.Libere();
}
