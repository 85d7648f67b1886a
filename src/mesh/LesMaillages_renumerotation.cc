// Band-width reduction over all meshes together (the nodes of linear conditions counted
// as neighbours), or mesh by mesh.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <vector>

#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// Largest node-number difference over all conditions; 0 without any.
int DiffMaxi(const Tableau<Tableau<Condilineaire> >& cond)
{
  int c = 0;
  for (int i = 1; i <= cond.Taille(); ++i)
    for (int j = 1; j <= cond(i).Taille(); ++j)
      c = std::max(c, cond(i)(j).DiffMaxiNumeroNoeud());
  return c;
}

// Gives node ordre(i) the number i, or n - i + 1 when inverse.
void Numerote(const Tableau<Noeud*>& ordre, bool inverse)
{
  const int n = ordre.Taille();
  for (int i = 1; i <= n; ++i)
    ordre(i)->Change_num_noeud(inverse ? n - i + 1 : i);
}

// Start candidates of the search of mesh m: its boundary nodes. A boundary already built
// gives them; for a mesh of volume elements alone they come from the connectivity (the
// nodes of the faces held by one element, the same nodes as its boundary) rather than
// from boundary elements built only for this; any other mesh builds its boundary.
// propres holds the tables found here; the result points into it or into the mesh.
const Tableau<Noeud*>* Noeuds_de_depart(Maillage& m, Tableau<Noeud*>& propres)
{
  if (!m.ListFront().empty())
    return &m.Tab_noeud_front();
  if (m.Que_des_volumes())
  {
    propres = m.Noeuds_de_frontiere();
    return &propres;
  }
  m.CreeElemFront();
  return &m.Tab_noeud_front();
}

// New order of all nodes (noeuds(g) numbered g on entry and on return): Cuthill-McKee
// from a Gibbs start, part after part when the nodes form several connected parts (meshes
// tied by no condition share no node), each part in the order of its first node; one
// connected part is ordered as a whole. ordre_std: the usual Cuthill-McKee order from the
// same starts, part after part likewise. False when some part offers no start (no
// boundary node) or a node is out of reach.
bool Ordre_Cuthill_Mac_Kee(const Tableau<Element*>& elements, const Tableau<Noeud*>& noeuds,
                           const Tableau<const Tableau<Noeud*>*>& frontieres, const Tableau<Tableau<Noeud*> >& liaisons,
                           Tableau<Noeud*>& ordre, Tableau<Noeud*>& ordre_std)
{
  const int n = noeuds.Taille();
  Tableau<List_io<Noeud*> > voisins;
  std::list<std::list<Maillage::Noeud_degre> > descendance;
  bool ok = false;

  // Connected parts, through elements and conditions (union-find: no neighbour table is
  // needed for them), numbered in the order of their first node.
  std::vector<int> racine(static_cast<std::size_t>(n) + 1);
  for (int g = 0; g <= n; ++g)
    racine[g] = g;
  auto trouve = [&racine](int g) {
    while (racine[g] != g)
    {
      racine[g] = racine[racine[g]];
      g = racine[g];
    }
    return g;
  };
  auto unit = [&](const Tableau<Noeud*>& groupe) {
    if (groupe.Taille() == 0)
      return;
    const int r = trouve(groupe(1)->Num_noeud());
    for (int k = 2; k <= groupe.Taille(); ++k)
    {
      const int rk = trouve(groupe(k)->Num_noeud());
      if (rk != r)
        racine[rk] = r;
    }
  };
  for (int e = 1; e <= elements.Taille(); ++e)
    unit(elements(e)->Tab_noeud_const());
  for (int c = 1; c <= liaisons.Taille(); ++c)
    unit(liaisons(c));
  std::vector<int> partie(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> partie_racine(static_cast<std::size_t>(n) + 1, 0);
  int nb_parties = 0;
  for (int g = 1; g <= n; ++g)
  {
    const int r = trouve(g);
    if (partie_racine[r] == 0)
      partie_racine[r] = ++nb_parties;
    partie[g] = partie_racine[r];
  }

  if (nb_parties == 1)
  {
    Noeud* depart = Maillage::Point_de_depart(elements, noeuds, frontieres, voisins, descendance, liaisons, ok);
    if (!ok || depart == nullptr)
      return false;
    ordre = Maillage::Cuthill_Mac_Kee(n, depart, voisins, descendance);
    ordre_std = Maillage::Cuthill_Mac_Kee_standard(n, depart, voisins);
    return true;
  }

  ordre.Change_taille(n);
  ordre_std.Change_taille(n);
  int place = 0;
  for (int p = 1; p <= nb_parties; ++p)
  {
    // The part's nodes (increasing numbers), elements, conditions and start candidates.
    std::list<Noeud*> ln, lf;
    std::list<Element*> le;
    std::list<Tableau<Noeud*> > ll;
    for (int g = 1; g <= n; ++g)
      if (partie[g] == p)
        ln.push_back(noeuds(g));
    for (int e = 1; e <= elements.Taille(); ++e)
    {
      const Tableau<Noeud*>& tn = elements(e)->Tab_noeud_const();
      if (tn.Taille() > 0 && partie[tn(1)->Num_noeud()] == p)
        le.push_back(elements(e));
    }
    for (int c = 1; c <= liaisons.Taille(); ++c)
      if (partie[liaisons(c)(1)->Num_noeud()] == p)
        ll.push_back(liaisons(c));
    for (int t = 1; t <= frontieres.Taille(); ++t)
      if (frontieres(t) != nullptr)
        for (int i = 1; i <= frontieres(t)->Taille(); ++i)
          if (partie[(*frontieres(t))(i)->Num_noeud()] == p)
            lf.push_back((*frontieres(t))(i));
    Tableau<Noeud*> noeuds_p, front_p;
    Tableau<Element*> elements_p;
    Tableau<Tableau<Noeud*> > liaisons_p;
    noeuds_p.Init_from_list(ln);
    front_p.Init_from_list(lf);
    elements_p.Init_from_list(le);
    liaisons_p.Init_from_list(ll);
    const Tableau<const Tableau<Noeud*>*> frontieres_p(1, &front_p);

    // The part numbered 1..np in the same order while it is ordered.
    const int np = noeuds_p.Taille();
    Tableau<int> num_global(np);
    for (int i = 1; i <= np; ++i)
    {
      num_global(i) = noeuds_p(i)->Num_noeud();
      noeuds_p(i)->Change_num_noeud(i);
    }
    Noeud* depart = Maillage::Point_de_depart(elements_p, noeuds_p, frontieres_p, voisins, descendance, liaisons_p, ok);
    Tableau<Noeud*> ordre_p, ordre_std_p;
    if (ok && depart != nullptr)
    {
      ordre_p = Maillage::Cuthill_Mac_Kee(np, depart, voisins, descendance);
      ordre_std_p = Maillage::Cuthill_Mac_Kee_standard(np, depart, voisins);
    }
    for (int i = 1; i <= np; ++i)
      noeuds_p(i)->Change_num_noeud(num_global(i));
    if (!ok || depart == nullptr)
      return false;
    for (int i = 1; i <= np; ++i)
    {
      ++place;
      ordre(place) = ordre_p(i);
      ordre_std(place) = ordre_std_p(i);
    }
  }
  return true;
}

}  // namespace

bool LesMaillages::Renumerotation(LesReferences& lesRef, const Tableau<Tableau<Condilineaire> >& condCLL,
                                  TroisEntiers& res, const Nb_assemb* cas, bool garder_numeros)
{
  const int niveau = ParaGlob::NiveauImpression();
  const bool sans_cas_bavard = (cas == nullptr && niveau > 0);

  // Counts, and the start candidates of every mesh (found with the numbers on entry): the
  // boundary nodes of the collection; when the numbers are kept and the collection has no
  // boundaries yet, they are built and stay. When the numbers change, boundaries built
  // now would be cleared at once: each mesh then gives its candidates the cheapest way.
  if (garder_numeros && (listFrontiere.Taille() == 0 || tt_noeud_front.Taille() == 0))
    CreeElemFront();
  int nb_noeud = 0, nb_element = 0;
  Tableau<Tableau<Noeud*> > propres(nbMaillageTotal);
  Tableau<const Tableau<Noeud*>*> frontieres(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    Maillage& m = *tabMaillage(i);
    nb_noeud += m.Nombre_noeud();
    nb_element += m.Nombre_element();
    if (i <= tt_noeud_front.Taille() && tt_noeud_front(i) != nullptr && tt_noeud_front(i)->Taille() > 0)
      frontieres(i) = tt_noeud_front(i);
    else
      frontieres(i) = Noeuds_de_depart(m, propres(i));
  }
  if (nb_noeud == 0)
    return false;

  // All nodes and elements in mesh order; each node gets its place as a temporary number.
  Tableau<Noeud*> noeuds(nb_noeud);
  Tableau<int> num_entree(nb_noeud);
  Tableau<Element*> elements(nb_element);
  {
    int g = 0, e = 0;
    for (int i = 1; i <= nbMaillageTotal; ++i)
    {
      Maillage& m = *tabMaillage(i);
      for (int k = 1; k <= m.Nombre_noeud(); ++k)
      {
        noeuds(++g) = &m.Noeud_mail(k);
        num_entree(g) = noeuds(g)->Num_noeud();
      }
      for (int k = 1; k <= m.Nombre_element(); ++k)
        elements(++e) = &m.Element_mail(k);
    }
  }
  for (int g = 1; g <= nb_noeud; ++g)
    noeuds(g)->Change_num_noeud(g);
  auto restaure = [&]() {
    for (int g = 1; g <= nb_noeud; ++g)
      noeuds(g)->Change_num_noeud(num_entree(g));
  };

  const int c0 = DiffMaxi(condCLL);
  if (niveau > 4 || sans_cas_bavard)
    std::cout << "\n pour l'ensemble des conditions linaires: via une numerotation unique pour tous les maillages, "
              << " la 1/2 largeur de bande en noeud initiale est " << c0;

  // The nodes of each condition, as neighbours of one another; only nodes of these meshes
  // take part (a node not restored yet, or of another collection, has no place here).
  std::list<Tableau<Noeud*> > groupes;
  for (int i = 1; i <= condCLL.Taille(); ++i)
    for (int j = 1; j <= condCLL(i).Taille(); ++j)
    {
      const Tableau<Noeud*>& tn = condCLL(i)(j).TabNoeud();
      std::list<Noeud*> retenus;
      for (int k = 1; k <= tn.Taille(); ++k)
      {
        Noeud* noe = tn(k);
        if (noe == nullptr)
          continue;
        const int g = noe->Num_noeud();
        if (g >= 1 && g <= nb_noeud && noeuds(g) == noe)
          retenus.push_back(noe);
      }
      if (retenus.size() > 1)
      {
        groupes.emplace_back();
        groupes.back().Init_from_list(retenus);
      }
    }
  Tableau<Tableau<Noeud*> > liaisons(static_cast<int>(groupes.size()));
  {
    int c = 0;
    for (const Tableau<Noeud*>& t : groupes)
      liaisons(++c) = t;
  }

  Tableau<Noeud*> ordre, ordre_std;
  if (!Ordre_Cuthill_Mac_Kee(elements, noeuds, frontieres, liaisons, ordre, ordre_std))
  {
    if (niveau > 2)
      std::cout << "\n calcul du demarrage infructeux de l'algorithme de Gibbs (voisins, descendance etc.)  "
                << " on conserve l'ancienne renumerotation ";
    restaure();
    return false;
  }
  const int e0 = Maillage::LargeurBandeEnNoeuds(elements);
  Numerote(ordre, false);
  const int ed = Maillage::LargeurBandeEnNoeuds(elements);
  const int cd = DiffMaxi(condCLL);
  Numerote(ordre, true);
  const int ei = Maillage::LargeurBandeEnNoeuds(elements);
  const int ci = DiffMaxi(condCLL);
  Numerote(ordre_std, false);
  const int esd = Maillage::LargeurBandeEnNoeuds(elements);
  const int csd = DiffMaxi(condCLL);
  Numerote(ordre_std, true);
  const int esi = Maillage::LargeurBandeEnNoeuds(elements);
  const int csi = DiffMaxi(condCLL);
  const int b0 = std::max(c0, e0), bd = std::max(cd, ed), bi = std::max(ci, ei);
  const int bsd = std::max(csd, esd), bsi = std::max(csi, esi);
  if (niveau > 3 || sans_cas_bavard)
    std::cout << "\n $$ Premiere etape: optimisation sur l'ensemble des maillages sous forme d'un seul groupe $$ "
              << "\n pour l'ensemble des maillages: 1/2 largeur de bande en noeud,  initiale= " << e0
              << "\n partie conditions lineaires initiales : " << c0 << " --> maxi des deux: " << b0
              << " \n apres l'algo de Cuthill Mac Kee= " << ed << ", conditions lineaires : " << cd
              << " --> maxi des deux: " << bd << " \n en Cuthill Mac Kee inverse= " << ei
              << ", conditions lineaires : " << ci << " --> maxi des deux: " << bi
              << " \n avec l'ordre de Cuthill Mac Kee usuel= " << esd << ", conditions lineaires : " << csd
              << " --> maxi des deux: " << bsd << " \n idem en inverse= " << esi
              << ", conditions lineaires : " << csi << " --> maxi des deux: " << bsi;

  // The usual order (reversed on a tie) only when strictly narrower than the initial
  // numbering and the level-by-level order; else the level-by-level order, adopted unless
  // the initial numbering is narrower than its reverse, direct when that is narrower.
  const int b_usuel = std::min(bsd, bsi);
  if (b_usuel < b0 && b_usuel < std::min(bd, bi))
    Numerote(ordre_std, bsi <= bsd);
  else if (b0 < bi)
  {
    restaure();
    if (niveau > 2)
      std::cout << "\n $$$  au final numerot. idem $$$ ";
    return false;
  }
  else
    Numerote(ordre, bd >= bi);

  // par_num(g): the node of new global number g.
  Tableau<Noeud*> par_num(nb_noeud);
  for (int g = 1; g <= nb_noeud; ++g)
    par_num(noeuds(g)->Num_noeud()) = noeuds(g);

  if (cas != nullptr)
  {
    MiseAJourPointeurAssemblage_interne(*cas, par_num, false);
    int demi = 0, total = 0;
    for (int i = 1; i <= condCLL.Taille(); ++i)
      for (int j = 1; j <= condCLL(i).Taille(); ++j)
        condCLL(i)(j).Largeur_Bande(demi, total, *cas);
    int hm = 0, tm = 0;
    for (int i = 1; i <= nbMaillageTotal; ++i)
    {
      int d = 0, t = 0;
      tabMaillage(i)->Largeur_Bande(d, t, *cas);
      hm = std::max(hm, d);
      tm = std::max(tm, t);
    }
    demi = std::max(demi, hm);
    // the band of a half width demi spans 2 demi - 1 (odd, as the LAPACK band needs)
    total = std::max(2 * demi - 1, tm);
    res.un = total;
    res.deux = demi;
    res.trois = hm;
    if (niveau > 2)
      std::cout << "\n $$$  ==>> opti. glob. numerot. $$$ "
                << " 1/2 larg. ddl ==> " << demi << " larg. totale ==> " << total;
  }

  if (garder_numeros)
  {
    // Without a case nothing else follows the new order: every number stays as it was.
    restaure();
  }
  else
  {
    // Each mesh numbered 1..n in the global order; its references and node table follow.
    Tableau<int> compteur(nbMaillageTotal, 0);
    for (int g = 1; g <= nb_noeud; ++g)
    {
      Noeud& noe = *par_num(g);
      noe.Change_num_noeud(++compteur(noe.Num_Mail()));
    }
    int g = 0;
    bool un_change = false;
    for (int i = 1; i <= nbMaillageTotal; ++i)
    {
      Maillage& m = *tabMaillage(i);
      Tableau<int> nv_num(m.Nombre_noeud());
      bool change = false;
      for (int k = 1; k <= m.Nombre_noeud(); ++k)
      {
        ++g;
        nv_num(num_entree(g)) = noeuds(g)->Num_noeud();
        change = change || (nv_num(num_entree(g)) != num_entree(g));
      }
      if (!change)
        continue;
      lesRef.Mise_a_jour_ref_noeud(nv_num, i);
      m.Ordonne_noeuds_selon_numeros();
      un_change = true;
    }
    if (un_change)
      Oublie_donnees_derivees();
  }

  if (cas != nullptr)
  {
    MiseAJourTableau_t_i_n(*cas, par_num);
  }
  else if (niveau > 0)
  {
    std::cout << "\n pour l'ensemble des conditions linaires: la 1/2 largeur de bande en noeud, finale est "
              << DiffMaxi(condCLL);
  }
  return true;
}

bool LesMaillages::Renumerotation(LesReferences& lesRef)
{
  // Each mesh finds its own start candidates (building its boundary when it needs one).
  bool renumerote = false;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n ===>> traitement du maillage: " << tabMaillage(i)->NomDuMaillage();
    if (tabMaillage(i)->Renumerotation(lesRef))
      renumerote = true;
  }
  if (renumerote)
    Oublie_donnees_derivees();
  return renumerote;
}

void LesMaillages::Oublie_donnees_derivees()
{
  // The meshes cleared what these point to; the next builders start again.
  listFrontiere.Libere();
  tt_noeud_front.Libere();
  listFront_ligne_3D.Libere();
  tt_indice.Libere();
}
