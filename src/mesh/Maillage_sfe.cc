// SFE shell meshes: each triangle of the mesh replaced, under the same number, by an SFE
// element whose node table is extended by the outer node across each of its edges.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "containers/Tableau.h"
#include "elements/Element.h"
#include "elements/sfe/CreationSfe.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_interpol.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// Below this cosine (about 30 degrees) an element and its neighbour are not coplanar enough.
constexpr double kCosinusMarque = 0.86603;
// Used when the limit question gets an empty answer or f, and also for the kinds that are not
// asked for a limit, since the curvature test runs for all of them.
constexpr double kLimiteDefaut = 0.01;

// Tested before each read in the two repeated questions; without it an exhausted input would make
// them loop forever on a bad answer.
bool Fin_de_saisie_sfe() { return Regard_console() == std::char_traits<char>::eof(); }

void Message_fin_de_saisie()
{
  std::cout << "\n fin des donnees d'entree, la creation du maillage SFE est abandonnee " << std::endl;
}

// The kind question, asked until a valid answer; false at the end of input. The kinds for
// which no element exists (SFE1_3D, SFE2_3D, SFE3C_3D) are asked again.
bool Question_genre(Enum_interpol& genre)
{
  while (true)
  {
    std::cout << "\n give the type of SFE element you want: "
              << "\n   SFE1   (resp 1)   SFE1_3D    (resp 11) "
              << "\n   SFE2   (resp 2)   SFE2_3D    (resp 12) "
              << "\n   SFE3   (resp 3)   SFE3_3D    (resp 13) "
              << "\n   SFE3C  (resp 4)   SFE3C_3D   (resp 14) "
              << "\n   QSFE1  (resp 5)   QSFE3      (resp 6)   ";
    if (Fin_de_saisie_sfe())
      return false;
    const std::string rep = lect_chaine();
    // Answers are compared as text, so 01 is refused although it reads as the number 1.
    static const std::pair<const char*, Enum_interpol> reponses[] = {
        {"1", SFE1}, {"2", SFE2}, {"3", SFE3}, {"4", SFE3C}, {"5", QSFE1},
        {"6", QSFE3}, {"11", SFE1_3D}, {"12", SFE2_3D}, {"13", SFE3_3D}, {"14", SFE3C_3D}};
    bool trouve = false;
    for (const auto& r : reponses)
      if (rep == r.first)
      {
        genre = r.second;
        trouve = true;
      }
    // The refused kind has already been written to genre at this point, so the caller may use
    // genre only when the function returns true. Of the kinds numbered from 11, only SFE3_3D gets
    // through.
    if (trouve && (genre == SFE1_3D || genre == SFE2_3D || genre == SFE3C_3D))
    {
      std::cout << "*** pb, le cas " << Nom_interpol(genre) << " n'est pas possible pour l'instant " << std::endl;
      continue;
    }
    if (trouve)
      break;
    std::cout << "\n bad answer, we have read : " << rep << "! try again ";
  }
  std::cout << "\n choice read  : " << Nom_interpol(genre);
  return true;
}

// The integration question of SFE1 and SFE3; false at the end of input.
bool Question_integration(Enum_interpol genre, int& choix)
{
  // The list holds text so that an answer is matched whole before it is converted.
  const std::vector<std::string> admis = genre == SFE3
                                             ? std::vector<std::string>{"2", "3", "4", "5", "6", "7", "12", "13"}
                                             : std::vector<std::string>{"2", "5"};
  while (true)
  {
    std::cout << "\n give eventually le number of integration point : "
              << (genre == SFE3 ? "\n   2, 3, 4, 5, 6, 7, 12, 13 : " : "\n   2, 5 : ");
    if (Fin_de_saisie_sfe())
      return false;
    const std::string rep = lect_chaine();
    if (std::find(admis.begin(), admis.end(), rep) != admis.end())
    {
      // The conversion cannot fail here, since rep equals one of the numbers of the list.
      choix = std::stoi(rep);
      return true;
    }
    std::cout << "\n bad answer, we have read : " << rep << "! try again ";
  }
}

// The curvature limit of the kinds that fall back to SFE1 or QSFE1.
double Question_limite()
{
  std::cout << "\nAssocie au choix SFE3, il y a une verification"
            << " avant le calcul de la distorsion du maillage"
            << " celle-ci est controlee par le calcul de la courbure"
            << " initiale via le determinant de la matrice des composantes de courbure"
            << " si le determinant est trop petit (inf a une limite) on bascule"
            << " automatiquement vers des elements sfe1"
            << "\n valeur de la limite inf ? (rep par defaut " << kLimiteDefaut << " retour chariot ou f) "
            << std::endl;
  const std::string rep = lect_return_defaut(true, "f");
  if (rep.empty() || Minuscules(rep) == "f")
  {
    std::cout << "--> valeur par defaut : " << kLimiteDefaut << std::endl;
    return kLimiteDefaut;
  }
  const double limite = ChangeReel(rep);
  std::cout << "--> valeur lue " << limite << std::endl;
  return limite;
}

// The SFE1 element that replaces an element of kind genre and integration choice choix.
Element* Repli_sfe1(Enum_interpol genre, int choix, double h, int mail, int num, const Tableau<Noeud*>& tab)
{
  // Only two choices lead to SFE1 elements: 2 stays 2 and everything else becomes 5. An SFE3 with
  // 7 points is thus replaced by an SFE1 with 5, as is a kind for which no integration question
  // was asked and whose choix is still 0.
  if (choix == 2)
    return CreationSfe::Nouvel_element(SFE1, 2, h, mail, num, tab);
  if (choix != 5 && ParaGlob::NiveauImpression() > 2)
    std::cout << " attention le cas " << Nom_interpol(genre) << " avec " << choix << " pti "
              << " sera remplace par un SFE1 avec seulement 5 pti " << std::endl;
  return CreationSfe::Nouvel_element(SFE1, 5, h, mail, num, tab);
}

// Mean of the initial positions of the first three nodes of e.
Coordonnee Centre_initial(Element& e)
{
  // A copy is accumulated, so the coordinates of the node are not changed. On a six-node triangle
  // the nodes after the third do not count.
  Coordonnee c = e.Noeud_elt(1)->Coord0();
  c += e.Noeud_elt(2)->Coord0();
  c += e.Noeud_elt(3)->Coord0();
  return c / 3.;
}

}  // namespace

bool Maillage::OKPourTransSfe() const
{
  // Only the geometry is tested, not the number of nodes. A mesh without elements passes.
  for (int i = 1; i <= tab_element.Taille(); ++i)
    if (tab_element(i)->Id_geometrie() != TRIANGLE)
    {
      std::cout << "\n Warning *** the mesh " << idmail << " ( " << nomDuMaillage << " ) "
                << " does not contain only linear triangular element, currently  "
                << " the continuation of the processing is not possible ! -->  stop ";
      return false;
    }
  return true;
}

// Only reads the mesh. Each table holds the p own nodes followed by three outer nodes, and
// marque(i) becomes 1 when a neighbour of element i is too inclined. Neighbours are found through
// the vertex numbers, so Num_noeud() must agree with the size of the node table.
void Maillage::Tables_noeuds_sfe(int p, Tableau<Tableau<Noeud*> >& tab, Tableau<int>& marque) const
{
  const int nbe = tab_element.Taille();
  tab.Change_taille(nbe);
  marque.Change_taille(nbe);
  // own nodes, then the own vertices until a neighbour is found
  for (int i = 1; i <= nbe; ++i)
  {
    Element& e = *tab_element(i);
    Tableau<Noeud*>& t = tab(i);
    t.Change_taille(p + 3);
    // The elements must have at least p nodes, that is six for the quadratic kinds.
    for (int j = 1; j <= p; ++j)
      t(j) = e.Noeud_elt(j);
    // These entries are provisional. An edge without neighbour keeps them, so its outer node is
    // then the element's own vertex facing that edge.
    for (int k = 1; k <= 3; ++k)
      t(p + k) = t(k);
    marque(i) = 0;
  }
  // per node number, the elements that have it as a vertex, in increasing order
  std::vector<std::vector<int> > sommet_de(tab_noeud.Taille() + 1);
  // Elements and nodes are numbered from 1, so entry 0 of these vectors stays unused.
  std::vector<Coordonnee> normale(nbe + 1);
  for (int i = 1; i <= nbe; ++i)
  {
    Element& e = *tab_element(i);
    for (int k = 1; k <= 3; ++k)
      sommet_de.at(e.Noeud_elt(k)->Num_noeud()).push_back(i);
    const Coordonnee& x1 = e.Noeud_elt(1)->Coord0();
    // The direction of the normal follows the order of the three vertices. It is made of unit
    // length so that the product of two normals is directly the cosine of their angle.
    normale[i] = Util::ProdVec_coor(e.Noeud_elt(2)->Coord0() - x1, e.Noeud_elt(3)->Coord0() - x1);
    normale[i].Normer();
  }
  for (int m = 1; m <= nbe; ++m)
  {
    Element& e = *tab_element(m);
    for (int k = 1; k <= 3; ++k)
    {
      // Edge k joins vertex k to the next one, which gives 1-2, 2-3 and 3-1.
      Noeud* a = e.Noeud_elt(k);
      Noeud* b = e.Noeud_elt(k % 3 + 1);
      const std::vector<int>& la = sommet_de.at(a->Num_noeud());
      const std::vector<int>& lb = sommet_de.at(b->Num_noeud());
      int choisi = 0;
      double cos_max = 0.;
      for (int c : la)
      {
        // A neighbour is another element that has both ends of the edge among its vertices, so it
        // must appear in both lists.
        if (c == m || std::find(lb.begin(), lb.end(), c) == lb.end())
          continue;
        const double cosinus = normale[c] * normale[m];
        // Where more than two triangles meet on an edge, the one closest to coplanar is retained.
        // On equal cosines the lowest number wins, as the list is increasing and the comparison
        // strict. The first candidate is accepted whatever its sign.
        if (choisi == 0 || cosinus > cos_max)
        {
          choisi = c;
          cos_max = cosinus;
        }
      }
      if (choisi == 0)
        continue;  // border edge: the own vertex stays
      // An angle of 20 degrees (cosine 0.94) leaves the element unmarked and one of 40 degrees
      // (0.77) marks it. The cosine is signed, so a coplanar neighbour whose vertices turn the
      // other way gives -1 and also marks. One such edge is enough, and no later edge clears the
      // mark.
      if (cos_max < kCosinusMarque)
        marque(m) = 1;
      Element& voisin = *tab_element(choisi);
      for (int j = 1; j <= 3; ++j)
      {
        Noeud* n = voisin.Noeud_elt(j);
        // The vertex that is neither end of the edge is the outer node. With p = 3, edge 1 fills
        // entry 6, edge 2 entry 4 and edge 3 entry 5.
        if (n != a && n != b)
        {
          // the vertex facing edge k is vertex k + 2 (modulo 3)
          tab(m)(p + (k + 1) % 3 + 1) = n;
          break;
        }
      }
    }
  }
}

// The new elements are built and tested beside the old ones, which are deleted only in the last
// loop. Every return with false therefore leaves the element table as it was.
bool Maillage::CreationMaillageSFE()
{
  if (!OKPourTransSfe())
  {
    std::cout << "\n error*** the mesh " << idmail << " ( " << nomDuMaillage << " ) "
              << " does not contain only triangular elements, currently  "
              << " the continuation of the processing is not possible ! -->  stop ";
    return false;
  }
  const int niveau = ParaGlob::NiveauImpression();
  Enum_interpol genre = SFE1;
  if (!Question_genre(genre))
  {
    Message_fin_de_saisie();
    return false;
  }
  // Number of own nodes at the head of each table; the quadratic kinds carry six and the others
  // three.
  const int p = (genre == QSFE1 || genre == QSFE3) ? 6 : 3;
  Tableau<Tableau<Noeud*> > tab;
  Tableau<int> marque;
  Tables_noeuds_sfe(p, tab, marque);

  int choix = 0;
  if (genre == SFE3 || genre == SFE1)
  {
    if (!Question_integration(genre, choix))
    {
      Message_fin_de_saisie();
      return false;
    }
  }
  else if (genre == QSFE1 || genre == QSFE3)
    choix = 2;

  const int nbe = tab_element.Taille();
  const std::string nom_genre = Nom_interpol(genre);
  std::vector<Element*> nouveaux(nbe + 1, nullptr);
  // thickness of each triangle, which also serves its replacements (a nodal-thickness
  // element has no thickness of its own before its nodes carry one)
  std::vector<double> epaisseur(nbe + 1, 0.);
  for (int i = 1; i <= nbe; ++i)
  {
    Element& ancien = *tab_element(i);
    // Read from the old triangle while it still exists, at the mean of its three vertices.
    const double h = CreationSfe::Epaisseur_initiale(ancien, Centre_initial(ancien));
    epaisseur[i] = h;
    const int num = ancien.Num_elt_const();
    // A reference to the slot, so that the cleanup after a failure finds each element built so
    // far.
    Element*& el = nouveaux[i];
    // The angle marks count only for SFE3 and QSFE3. SFE3C and SFE3_3D are built as asked and can
    // be replaced only by the curvature test further down.
    switch (genre)
    {
      case SFE3:
        if (marque(i) == 0)
          el = CreationSfe::Nouvel_element(SFE3, choix, h, idmail, num, tab(i));
        else
        {
          if (niveau > 0)
            std::cout << " attention l'element " << nom_genre << " " << i
                      << "  est remplace par un SFE1 car la courbure est sup a 30° " << std::endl;
          el = Repli_sfe1(genre, choix, h, idmail, num, tab(i));
        }
        break;
      case QSFE3:
        if (marque(i) == 0)
          el = CreationSfe::Nouvel_element(QSFE3, choix, h, idmail, num, tab(i));
        else
        {
          if (niveau > 0)
            std::cout << " attention l'element " << nom_genre << " " << i
                      << "  est remplace par un QSFE1 car la courbure est sup a 30° " << std::endl;
          el = CreationSfe::Nouvel_element(QSFE1, choix, h, idmail, num, tab(i));
        }
        break;
      default:
        el = CreationSfe::Nouvel_element(genre, choix, h, idmail, num, tab(i));
        break;
    }
    if (el == nullptr)
    {
      std::cout << "\n erreur, l'element SFE " << nom_genre << " avec " << choix << " pti "
                << " n'a pas pu etre construit, le maillage " << nomDuMaillage << " reste inchange " << std::endl;
      // Slots not yet filled are null, and deleting null does nothing.
      for (Element* e : nouveaux)
        delete e;
      return false;
    }
    // a nodal-thickness element takes the triangle's thickness at its own vertices (a
    // vertex shared by several triangles keeps the first one)
    if (genre == SFE3_3D)
      for (int k = 1; k <= 3; ++k)
      {
        Noeud* n = tab(i)(k);
        // The value at time 0 alone tells whether the vertex still lacks a thickness; if it is not
        // zero, the values at all three times are left alone.
        if (n->Existe_ici(EPAIS) && n->Valeur_0(EPAIS) == 0.)
        {
          n->Change_val_0(EPAIS, h);
          n->Change_val_t(EPAIS, h);
          n->Change_val_tdt(EPAIS, h);
        }
      }
  }

  double limite = kLimiteDefaut;
  // The limit matters to the user for the kinds that can be replaced. For the others it only
  // decides whether a warning is printed.
  if (genre == SFE3 || genre == SFE3C || genre == QSFE3 || genre == SFE3_3D)
    limite = Question_limite();

  for (int i = 1; i <= nbe; ++i)
  {
    Element*& el = nouveaux[i];
    const double h = epaisseur[i];
    // A result of 1 accepts the element and -1 reports a failed check but keeps it. Any other
    // result leads to the warning or the replacement below.
    const int r = CreationSfe::Test_courbure_initiale(*el, limite);
    if (r == 1)
      continue;
    if (r == -1)
    {
      std::cout << "\n *** pb verification de l'element  " << nom_genre << " " << i
                << "\n *** on laisse tel quel mais il y a un pb !! **** "
                << "\n info sur l'element: \n ";
      if (niveau > 1)
        el->Affiche(2);
      continue;
    }
    // Stays null for SFE1, SFE2 and QSFE1, which are only reported and have no simpler kind to
    // fall back to.
    Element* remplacant = nullptr;
    switch (genre)
    {
      case SFE1:
      case SFE2:
      case QSFE1:
        std::cout << "*** pb, la verification de l'element  " << nom_genre << " " << i
                  << " montre que le calcul de la courbure initiale est de mauvaise qualite "
                  << " il faut s'attendre a des pb dans la simulation du comportement  " << std::endl;
        break;
      case QSFE3:
        if (niveau > 0)
          std::cout << " attention l'element " << nom_genre << " " << i
                    << " est remplace par un QSFE1 (calcul de la courbure"
                    << " initiale de mauvaise qualite)  " << std::endl;
        // The replacement reuses the same node table, thickness and number, so nothing else has to
        // follow the change.
        remplacant = CreationSfe::Nouvel_element(QSFE1, 2, h, idmail, el->Num_elt_const(), tab(i));
        break;
      default:  // SFE3, SFE3C, SFE3_3D
        if (niveau > 0)
          std::cout << " attention l'element " << nom_genre << " " << i
                    << " est remplace par un SFE1 (calcul de la courbure"
                    << " initiale de mauvaise qualite)  " << std::endl;
        remplacant = Repli_sfe1(genre, choix, h, idmail, el->Num_elt_const(), tab(i));
        break;
    }
    // If no replacement was asked for or could be built, the element already in the slot is kept.
    if (remplacant == nullptr)
      continue;
    // The first element is deleted only once its replacement exists; el refers to the slot, so the
    // assignment updates nouveaux.
    delete el;
    el = remplacant;
    // The replacement is tested once with the same limit. A result of 0 gives a warning only, as
    // there is no second fallback.
    if (CreationSfe::Test_courbure_initiale(*el, limite) == 0)
      std::cout << "*** pb, la verification de l'element  " << nom_genre << " " << i
                << " montre que la courbure initiale calculee est tres grande "
                << " il faut s'attendre a des pb dans la simulation du comportement  " << std::endl;
  }

  // installation: the derived data of the old elements goes with them
  Efface_donnees_derivees();
  // From here the old triangles no longer exist and pointers to them are invalid. Position and
  // number are unchanged, so element numbers held elsewhere still designate the same place in the
  // mesh.
  for (int i = 1; i <= nbe; ++i)
  {
    delete tab_element(i);
    tab_element(i) = nouveaux[i];
  }
  return true;
}
