// Band-width reduction of a mesh: neighbour lists, Gibbs start-node search, Cuthill-McKee
// numbering, and the renumbering of the mesh's nodes with its node references.

#include <algorithm>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Order of the neighbour lists: mesh number, then node number (never memory addresses, so
// that the numbering is the same on every run).
bool AvantNumero(const Noeud* a, const Noeud* b)
{
  if (a->Num_Mail() != b->Num_Mail()) return a->Num_Mail() < b->Num_Mail();
  return a->Num_noeud() < b->Num_noeud();
}

// Merges the sorted copy of the group into the list of each of its nodes.
void Fusionne_groupe(const Tableau<Noeud*>& groupe, Tableau<List_io<Noeud*> >& voisins)
{
  List_io<Noeud*> trie;
  for (int i = 1; i <= groupe.Taille(); ++i) trie.push_back(groupe(i));
  trie.sort(AvantNumero);
  for (int i = 1; i <= groupe.Taille(); ++i)
  {
    List_io<Noeud*> copie(trie);
    voisins(groupe(i)->Num_noeud()).merge(copie, AvantNumero);
  }
}

using Structure = std::list<std::list<Maillage::Noeud_degre> >;

// Gives node ordre(i) the number i (direct) or n - i + 1 (reversed) and returns the half
// band width of the elements.
int Largeur_avec(const Tableau<Noeud*>& ordre, bool inverse, const Tableau<Element*>& elements)
{
  const int n = ordre.Taille();
  for (int i = 1; i <= n; ++i) ordre(i)->Change_num_noeud(inverse ? n - i + 1 : i);
  return Maillage::LargeurBandeEnNoeuds(elements);
}

}  // namespace

// The usual Cuthill-McKee order from the same start: nodes are numbered in the order they
// are reached, the unnumbered neighbours of each numbered node appended by increasing
// degree (equal degrees in neighbour-list order). On the node-sharing graphs of volume
// meshes it gives a clearly narrower band than the level-by-level order above, which
// places each whole level by decreasing degree. Position i holds the node to get number i;
// the table is left short (size n still, null tail) only when some node is unreachable,
// which the start search has already excluded.
Tableau<Noeud*> Maillage::Cuthill_Mac_Kee_standard(int n, Noeud* depart, const Tableau<List_io<Noeud*> >& voisins)
{
  Tableau<Noeud*> ordre(n);
  std::vector<char> marque(n + 1, 0);
  std::vector<std::pair<int, Noeud*> > enfants;
  int pos = 0, tete = 0;
  ordre(++pos) = depart;
  marque[depart->Num_noeud()] = 1;
  while (tete < pos)
  {
    Noeud* courant = ordre(++tete);
    enfants.clear();
    for (Noeud* v : voisins(courant->Num_noeud()))
      if (!marque[v->Num_noeud()])
      {
        marque[v->Num_noeud()] = 1;
        enfants.emplace_back(static_cast<int>(voisins(v->Num_noeud()).size()), v);
      }
    std::stable_sort(enfants.begin(), enfants.end(),
                     [](const std::pair<int, Noeud*>& a, const std::pair<int, Noeud*>& b) { return a.first < b.first; });
    for (const auto& e : enfants) ordre(++pos) = e.second;
  }
  return ordre;
}

void Maillage::Voisins(const Tableau<Element*>& elements, const Tableau<Noeud*>& noeuds,
                       Tableau<List_io<Noeud*> >& voisins, const Tableau<Tableau<Noeud*> >& liaisons, bool& ok)
{
  const int n = noeuds.Taille();
  voisins.Change_taille(n);
  for (int i = 1; i <= n; ++i) voisins(i).clear();
  for (int e = 1; e <= elements.Taille(); ++e) Fusionne_groupe(elements(e)->Tab_noeud_const(), voisins);
  for (int c = 1; c <= liaisons.Taille(); ++c) Fusionne_groupe(liaisons(c), voisins);
  for (int i = 1; i <= n; ++i) voisins(i).unique();
  ok = true;
  if (ParaGlob::NiveauImpression() > 3)
    for (int i = 1; i <= n; ++i)
      if (voisins(i).empty())
      {
        std::cout << "\n erreur dans Voisins(.., le noeud " << i << " n'a pas de voisins ! ";
        ok = false;
      }
}

void Maillage::Descendance(int n, Noeud* racine, const Tableau<List_io<Noeud*> >& voisins, Structure& descendance,
                           bool& ok)
{
  std::vector<char> marque(n + 1, 0);
  marque[racine->Num_noeud()] = 1;
  int restant = n - 1;
  descendance.clear();
  std::list<Noeud_degre> courant;
  courant.push_back(Noeud_degre{racine, static_cast<int>(voisins(racine->Num_noeud()).size())});
  while (restant > 0 && !courant.empty())
  {
    std::list<Noeud_degre> niveau;
    for (const Noeud_degre& nd : courant)
      for (Noeud* v : voisins(nd.noe->Num_noeud()))
      {
        const int num = v->Num_noeud();
        if (marque[num]) continue;
        marque[num] = 1;
        --restant;
        niveau.push_back(Noeud_degre{v, static_cast<int>(voisins(num).size())});
      }
    if (niveau.empty()) break;
    descendance.push_front(niveau);
    courant = std::move(niveau);
  }
  ok = (restant == 0);
  if (!ok && ParaGlob::NiveauImpression() > 3)
  {
    std::cout << "\n problem dans le calcul de la descendance (algorithme de gibbs) !!! il y a " << restant
              << " noeuds, qui ne sont pas "
              << " references par les elements, l'algorithme de renumeration ne fonctionne pas "
              << " dans ce cas !! ";
    for (int i = 1; i <= n; ++i)
      if (!marque[i]) std::cout << "\n c'est le numero : " << i;
  }
}

Noeud* Maillage::Point_de_depart(const Tableau<Element*>& elements, const Tableau<Noeud*>& noeuds,
                                 const Tableau<const Tableau<Noeud*>*>& frontieres, Tableau<List_io<Noeud*> >& voisins,
                                 Structure& descendance, const Tableau<Tableau<Noeud*> >& liaisons, bool& ok)
{
  ok = false;
  bool voisins_ok = false;
  Voisins(elements, noeuds, voisins, liaisons, voisins_ok);
  if (!voisins_ok) return nullptr;
  const int n = noeuds.Taille();
  std::vector<int> degre(n + 1, 1000000);
  for (int i = 1; i <= n; ++i) degre[i] = static_cast<int>(voisins(i).size());

  // First candidate: the boundary node of smallest degree, the first of equal ones.
  Noeud* premier = nullptr;
  for (int t = 1; t <= frontieres.Taille(); ++t)
  {
    if (frontieres(t) == nullptr) continue;
    const Tableau<Noeud*>& tf = *frontieres(t);
    for (int i = 1; i <= tf.Taille(); ++i)
      if (premier == nullptr || degre[tf(i)->Num_noeud()] < degre[premier->Num_noeud()]) premier = tf(i);
  }
  if (premier == nullptr) return nullptr;  // no boundary node: nothing to start from

  bool reussi = false;
  Descendance(n, premier, voisins, descendance, reussi);
  if (!reussi) return premier;
  Noeud* depart = premier;
  size_t profondeur = descendance.size();
  Structure essai;

  // Each pass tries the nodes of the farthest level, by increasing degree, one node of
  // each degree (the first of equal ones): every try is a whole level structure, and the
  // farthest level of a volume mesh holds whole faces (7,800 nodes for a cube of 51 nodes
  // a side, where trying them all would take hours); the first one whose structure is
  // deeper becomes the start.
  int passage = 1;
  bool plus_profond = true;
  while (plus_profond && passage < 1000 && !descendance.empty())
  {
    plus_profond = false;
    descendance.front().sort();
    const std::list<Noeud_degre> dernier = descendance.front();
    int degre_essaye = -1;
    for (const Noeud_degre& nd : dernier)
    {
      if (nd.degre == degre_essaye) continue;
      degre_essaye = nd.degre;
      Descendance(n, nd.noe, voisins, essai, reussi);
      if (!reussi) return depart;
      if (essai.size() > profondeur)
      {
        depart = nd.noe;
        profondeur = essai.size();
        descendance.swap(essai);
        plus_profond = true;
        break;
      }
    }
    ++passage;
  }
  if (passage >= 1000)
  {
    std::cout << "\n Maillage::Renumerotation: on a fait 1000 passage on retiens le premier !! ";
    Descendance(n, premier, voisins, descendance, reussi);
    depart = premier;
    profondeur = descendance.size();
    descendance.front().sort();
    const std::list<Noeud_degre> dernier = descendance.front();
    Structure meilleure = descendance;
    int degre_essaye = -1;
    for (const Noeud_degre& nd : dernier)
    {
      if (nd.degre == degre_essaye) continue;  // one node of each degree, as above
      degre_essaye = nd.degre;
      Descendance(n, nd.noe, voisins, essai, reussi);
      if (!reussi) return depart;
      if (essai.size() > profondeur)
      {
        depart = nd.noe;
        profondeur = essai.size();
        meilleure = essai;
      }
    }
    descendance.swap(meilleure);
  }
  ok = true;
  return depart;
}

Tableau<Noeud*> Maillage::Cuthill_Mac_Kee(int n, Noeud* depart, const Tableau<List_io<Noeud*> >& voisins,
                                          Structure& descendance)
{
  Tableau<Noeud*> ordre(n);
  int pos = 1;
  ordre(pos) = depart;
  // Only the start is marked: the new degree counts every neighbour but the start.
  for (auto niv = descendance.rbegin(); niv != descendance.rend(); ++niv)
  {
    for (Noeud_degre& nd : *niv)
    {
      int d = 0;
      for (const Noeud* v : voisins(nd.noe->Num_noeud()))
        if (v != depart) ++d;
      nd.degre = d;
    }
    niv->sort();  // stable
    for (auto it = niv->rbegin(); it != niv->rend() && pos < n; ++it) ordre(++pos) = it->noe;
  }
  return ordre;
}

int Maillage::LargeurBandeEnNoeuds(const Tableau<Element*>& elements)
{
  int largeur = 0;
  for (int e = 1; e <= elements.Taille(); ++e)
  {
    const Tableau<Noeud*>& tn = elements(e)->Tab_noeud_const();
    if (tn.Taille() == 0) continue;
    int mini = tn(1)->Num_noeud(), maxi = mini;
    for (int i = 2; i <= tn.Taille(); ++i)
    {
      mini = std::min(mini, tn(i)->Num_noeud());
      maxi = std::max(maxi, tn(i)->Num_noeud());
    }
    largeur = std::max(largeur, maxi - mini);
  }
  return largeur;
}

bool Maillage::Que_des_volumes() const
{
  for (int e = 1; e <= tab_element.Taille(); ++e)
    if (tab_element(e)->ElementGeometrique_const().Dimension() != 3) return false;
  return tab_element.Taille() > 0;
}

Tableau<Noeud*> Maillage::Noeuds_de_frontiere() const
{
  // A face (edge for surface elements, node for lines) is keyed by its sorted node numbers;
  // the faces met once are on the boundary.
  std::map<std::vector<int>, int> faces;
  auto compte = [&faces](std::vector<int> cle) {
    std::sort(cle.begin(), cle.end());
    ++faces[cle];
  };
  for (int e = 1; e <= tab_element.Taille(); ++e)
  {
    const Element& el = *tab_element(e);
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    const ElemGeomC0& geom = el.ElementGeometrique_const();
    const Tableau<Tableau<int> >* locales = nullptr;
    if (geom.Dimension() == 3) locales = &geom.Nonf();
    else if (geom.Dimension() == 2) locales = &geom.NonS();
    if (locales == nullptr)
    {
      for (int i = 1; i <= tn.Taille(); ++i) compte({tn(i)->Num_noeud()});
      continue;
    }
    for (int f = 1; f <= locales->Taille(); ++f)
    {
      std::vector<int> cle;
      for (int i = 1; i <= (*locales)(f).Taille(); ++i) cle.push_back(tn((*locales)(f)(i))->Num_noeud());
      compte(cle);
    }
  }
  std::vector<char> au_bord(tab_noeud.Taille() + 1, 0);
  for (const auto& f : faces)
    if (f.second == 1)
      for (int num : f.first) au_bord[num] = 1;
  std::vector<Noeud*> liste;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    if (au_bord[i]) liste.push_back(tab_noeud(i));
  Tableau<Noeud*> resu(static_cast<int>(liste.size()));
  for (int i = 1; i <= resu.Taille(); ++i) resu(i) = liste[i - 1];
  return resu;
}

bool Maillage::Renumerotation(LesReferences& lesRef, const Tableau<Tableau<Noeud*> >& liaisons)
{
  const int n = tab_noeud.Taille();
  if (n == 0 || tab_element.Taille() == 0) return false;
  // Start candidates: the boundary nodes. For a mesh of volume elements only, they are the
  // nodes of the faces held by one element, found from the connectivity alone; building the
  // boundary elements for that would cost far more time and memory.
  Tableau<Noeud*> noeuds_bord;
  Tableau<const Tableau<Noeud*>*> frontieres(1);
  if (listFrontiere.empty() && Que_des_volumes())
  {
    noeuds_bord = Noeuds_de_frontiere();
    frontieres(1) = &noeuds_bord;
  }
  else
  {
    if (listFrontiere.empty()) CreeElemFront();
    frontieres(1) = &tab_noeud_front;
  }
  Tableau<List_io<Noeud*> > voisins;
  Structure descendance;
  bool ok = false;
  Noeud* depart = Point_de_depart(tab_element, tab_noeud, frontieres, voisins, descendance, liaisons, ok);
  if (!ok || depart == nullptr) return false;
  const Tableau<Noeud*> ordre = Cuthill_Mac_Kee(n, depart, voisins, descendance);
  const Tableau<Noeud*> ordre_std = Cuthill_Mac_Kee_standard(n, depart, voisins);

  // Candidates in this order, a tie keeping the earlier one, except that between a
  // numbering and its reverse (which always have the same width) the reverse is kept, as
  // it gives the smaller profile: initial, level-by-level direct or reversed, usual
  // Cuthill-McKee direct or reversed.
  const int b0 = LargeurBandeEnNoeuds(tab_element);
  const int bd = Largeur_avec(ordre, false, tab_element);
  const int bi = Largeur_avec(ordre, true, tab_element);
  const int bsd = Largeur_avec(ordre_std, false, tab_element);
  const int bsi = Largeur_avec(ordre_std, true, tab_element);
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n 1/2 largeur de bande en noeud, initiale " << b0 << " apres l'algo de Cuthill Mac Kee " << bd
              << " idem en inverse " << bi << " avec l'ordre de Cuthill Mac Kee usuel " << bsd << " idem en inverse "
              << bsi;
  const int b_niveaux = std::min(bd, bi);
  const int b_usuel = std::min(bsd, bsi);
  if (std::min(b_niveaux, b_usuel) >= b0)
  {
    for (int i = 1; i <= n; ++i) tab_noeud(i)->Change_num_noeud(i);
    if (bavard) std::cout << "\n pas d'amelioration, on garde la numerotation initiale ";
    return false;
  }
  if (b_niveaux <= b_usuel)
  {
    Largeur_avec(ordre, bd >= bi, tab_element);
    if (bavard)
      std::cout << (bd < bi ? "\n on utilise la numerotation obtenue avec l'algo Cuthill direct "
                            : "\n on utilise la numerotation obtenue avec l'algo Cuthill inverse ");
  }
  else
  {
    Largeur_avec(ordre_std, bsi <= bsd, tab_element);
    if (bavard)
      std::cout << (bsi <= bsd ? "\n on utilise la numerotation obtenue avec l'algo Cuthill usuel inverse "
                               : "\n on utilise la numerotation obtenue avec l'algo Cuthill usuel direct ");
  }
  Tableau<int> nv_num(n);
  Tableau<Noeud*> nouveau(n);
  for (int m = 1; m <= n; ++m)
  {
    nv_num(m) = tab_noeud(m)->Num_noeud();
    nouveau(nv_num(m)) = tab_noeud(m);
  }
  lesRef.Mise_a_jour_ref_noeud(nv_num, idmail);
  tab_noeud = nouveau;
  Efface_donnees_derivees();  // indexed by the old numbers
  return true;
}

void Maillage::LectureEtRenumerotation(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  if (entreePrinc->ligne_filtree.find("renumerotation_des_noeuds_") == std::string::npos) return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard) std::cout << "\n  beginning of the new numbering of nodes " << std::endl;
  entreePrinc->NouvelleDonnee();
  if (!Renumerotation(lesRef)) std::cout << "\n ** warning: no new numbering of nodes !! ";
  if (bavard) std::cout << "\n end of the new numbering of nodes \n" << std::endl;
}
