// Orientation of the surface elements of one mesh propagated from a reference element
// across their shared edges: the dialogue and the propagation.

#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <string>

#include "boundary/ElFrontiere.h"
#include "containers/Tableau.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace
{
// An element the propagation treats: a surface, or a line in a problem of dimension 2.
bool Genre_traite(const Element& el)
{
  // A line passes only in dimension 2. In a mixed mesh, volumes, and lines in dimension 3, neither
  // pass the orientation on nor receive it.
  const Enum_type_geom g = Type_geom_generique(el.Id_geometrie());
  return g == SURFACE || (g == LIGNE && ParaGlob::Dimension() == 2);
}

// The first node of el, in its own order, numbered neither n1 nor n2; null when none.
Noeud* Troisieme_noeud(Element& el, int n1, int n2)
{
  // The node found is a point off the edge, which tells on which side of it the element lies. With
  // nodes 4 7 9 12, the ends 7 and 9 give node 4, and the ends 4 and 7 give node 9.
  Tableau<Noeud*>& tn = el.Tab_noeud();
  for (int i = 1; i <= tn.Taille(); ++i)
    if (tn(i)->Num_noeud() != n1 && tn(i)->Num_noeud() != n2)
      return tn(i);
  return nullptr;
}

// A name not yet used by a reference of mesh num_mail: "-" appended as long as needed.
std::string Nom_libre_mitoyen(const LesReferences& lesRef, std::string nom, int num_mail)
{
  // With E_dalle and E_dalle- both taken in this mesh, the result is E_dalle--. Only mesh num_mail
  // is searched, so another mesh may hold the same name.
  while (lesRef.Existe(nom, num_mail))
    nom += "-";
  return nom;
}
}  // namespace

// Must run before the first propagation, which indexes both tables by element number without
// sizing them. Running it again forgets which elements were reversed but does not turn them back.
void Maillage::Init_Orientation_elements_mitoyens_recursif()
{
  const int n = tab_element.Taille();
  elem_oriente = Tableau<bool>(n, false);
  signe_orientation = Tableau<double>(n, 1.);
}

// Works outward from the root with a queue rather than by recursion, so the call depth does not
// grow with the mesh. With exclure true, elements flagged by an earlier call are left out; with
// false they may join the group if their sense already agrees. The caller guarantees that
// num_racine lies in 1..ne and that angle_maxi is in radians. The returned list holds the elements
// that still carry no flag.
std::list<int> Maillage::Orientation_elements_mitoyens_recursif(bool exclure, std::string& nom, int num_racine,
                                                                 LesReferences& lesRef, double& angle_maxi,
                                                                 bool inverse)
{
  const bool fr = ParaGlob::Francais();
  const int niveau = ParaGlob::NiveauImpression();
  const int dim = ParaGlob::Dimension();
  // Absolute values of cosines are compared further down, so a neighbour of opposite sense passes
  // the same angle test as one that agrees. For 30 degrees the limit is 0.866, and both s = 0.95
  // and s = -0.95 pass.
  const double cos_maxi = std::cos(angle_maxi);
  const int ne = tab_element.Taille();
  std::deque<int> a_traiter(1, num_racine);
  std::list<int> groupe;
  int nb_inverses = 0;
  // One mark for each front of each element, indexed by front number and kept for this call only.
  // Each accepted link uses up a front of e, which bounds the number of links and so empties the
  // queue even when exclure is false.
  Tableau<Tableau<bool> > front_utilise(ne);
  for (int i = 1; i <= ne && i <= mitoyen_de_chaque_element.Taille(); ++i)
    front_utilise(i) = Tableau<bool>(mitoyen_de_chaque_element(i).Taille(), false);
  auto permis = [&](int k) { return !exclure || !elem_oriente(k); };

  Element& racine = *tab_element(num_racine);
  // A root that an earlier call has oriented keeps its sense: reversing it would put it at odds
  // with the neighbours already aligned on it.
  if (inverse && Genre_traite(racine) && !elem_oriente(num_racine))
  {
    racine.Modif_orient_elem(0);
    signe_orientation(num_racine) = -1.;
  }
  if (niveau > 4)
    std::cout << "\n racine element nb: " << num_racine << " sens:" << signe_orientation(num_racine) << std::endl;
  // The flag is set even for a root of a kind that is not treated. The dialogue relies on this: it
  // takes roots from the returned list until that list is empty, so each call must remove at least
  // its own root.
  elem_oriente(num_racine) = true;
  groupe.push_back(num_racine);

  while (!a_traiter.empty())
  {
    const int e = a_traiter.front();
    a_traiter.pop_front();
    Element& ele = *tab_element(e);
    // The neighbour table can be shorter than the element table. An element beyond its end stays
    // in the group but passes nothing on.
    if (!Genre_traite(ele) || e > mitoyen_de_chaque_element.Taille())
      continue;
    Tableau<Front>& fronts = mitoyen_de_chaque_element(e);
    for (int j = 1; j <= fronts.Taille(); ++j)
    {
      Front& f = fronts(j);
      ElFrontiere* bord = f.Eleme();
      const int a = f.Num_frontiere();
      // Only edges carry the orientation across. The order of the tests matters: the null pointer
      // is ruled out before it is used, and the front number is checked before it indexes the
      // marks.
      if (bord == nullptr || bord->Type_geom_front() != LIGNE || f.TabMitoyen() == nullptr ||
          a < 1 || a > front_utilise(e).Taille() || front_utilise(e)(a))
        continue;
      const Tableau<Front*>& voisins = *f.TabMitoyen();
      const int m = voisins.Taille();
      if (m == 0)
        continue;
      const Tableau<Noeud*>& nb = bord->TabNoeud();
      const int k_bord = nb.Taille();
      const Coordonnee A = nb(1)->Coord0();
      const Coordonnee B = nb(k_bord)->Coord0();
      Noeud* nC = Troisieme_noeud(ele, nb(1)->Num_noeud(), nb(k_bord)->Num_noeud());
      if (nC == nullptr)
      {
        std::cout << "\n *** erreur dans l'algo Orientation_elements_mitoyens_recursif, on n'a pas"
                  << " trouve de point C ?? l'orientation automatique risque d'etre erronee " << std::endl;
        continue;
      }
      // A and B follow the order of the edge's own node list, and C gives the side of the element,
      // so the product of AB and AC gives the sense of e seen through this edge. With A(0,0),
      // B(1,0) and C(0,1) the determinant is 1.
      const Coordonnee AB = B - A;
      const Coordonnee AC = nC->Coord0() - A;
      Coordonnee N;
      double det_e = 0.;
      if (dim == 3)
      {
        N = Util::ProdVec_coor(AB, AC);
        N.Normer();
      }
      else
        det_e = Util::Determinant(AB, AC);

      // s for neighbour g (3D) or det_u (2D); false when the third point is missing
      auto evalue = [&](Front& g, double& s, double& det_u) {
        Element& u = *g.PtEI();
        // The neighbour's own edge list is read, not that of e, because two elements of the same
        // sense run along their common edge in opposite directions. Continuing the example, a
        // neighbour with its edge from (1,0) to (0,0) and R at (0,-1) gives 1, hence agreement;
        // with its edge from (0,0) to (1,0) it gives -1.
        const Tableau<Noeud*>& ng = g.Eleme()->TabNoeud();
        const int kg = ng.Taille();
        const Coordonnee P = ng(1)->Coord0();
        const Coordonnee Q = ng(kg)->Coord0();
        Noeud* nR = Troisieme_noeud(u, ng(1)->Num_noeud(), ng(kg)->Num_noeud());
        if (nR == nullptr)
          return false;
        const Coordonnee R = nR->Coord0();
        if (dim == 3)
        {
          Coordonnee M = Util::ProdVec_coor(Q - P, R - P);
          M.Normer();
          // N and M have unit length, so their product is the cosine of the angle between the two
          // normals. Each reversal recorded in signe_orientation changes the sign of s once: a
          // product of -0.9 with signs -1 and 1 gives s = 0.9.
          s = (signe_orientation(e) * (N * M)) * signe_orientation(u.Num_elt());
        }
        else
          det_u = Util::Determinant(Q - P, R - P);
        return true;
      };

      Front* choisi = nullptr;
      bool meme_orientation = true;
      if (m > 1 && dim == 3)
      {
        // Among several neighbours, the one closest to the plane of e is retained, whatever its
        // sense. Values of 0.2 and -0.98 retain the second, which is then judged to be of opposite
        // sense. A neighbour with s = 0 is never retained, and the first of equal values stays.
        double meilleur = 0.;
        int indice = 0;
        for (int l = 1; l <= m; ++l)
        {
          Element& u = *voisins(l)->PtEI();
          // Tested before the comparison, so that with exclure an element already oriented cannot
          // take the place of a free one lying farther from the plane of e.
          if (Type_geom_generique(u.Id_geometrie()) != SURFACE || !permis(u.Num_elt()))
            continue;
          double s = 0., det_u = 0.;
          if (!evalue(*voisins(l), s, det_u))
          {
            std::cout << "\n *** erreur dans l'algo Orientation_elements_mitoyens_recursif, on n'a pas"
                      << " trouve de point Dp ?? l'orientation automatique risque d'etre erronee " << std::endl;
            continue;
          }
          if (std::fabs(s) > std::fabs(meilleur))
          {
            meilleur = s;
            indice = l;
          }
        }
        // The angle limit is applied to the best candidate only, since the others are no closer to
        // the plane. If it fails, the orientation stops at this edge.
        if (indice != 0 && std::fabs(meilleur) > std::fabs(cos_maxi))
        {
          choisi = voisins(indice);
          meme_orientation = (meilleur >= 0.);
        }
      }
      else
      {
        // In dimension 2 only the first neighbour is looked at and the angle limit plays no part:
        // the signs of the two determinants decide.
        Element& u = *voisins(1)->PtEI();
        double s = 0., det_u = 0.;
        if (Genre_traite(u) && permis(u.Num_elt()) && evalue(*voisins(1), s, det_u))
        {
          choisi = voisins(1);
          if (dim == 3)
          {
            meme_orientation = (s >= 0.);
            if (std::fabs(cos_maxi) > std::fabs(s))
              choisi = nullptr;
          }
          else
            meme_orientation = (det_e * det_u >= 0.);
        }
      }
      if (choisi == nullptr)
        continue;
      const int k = choisi->PtEI()->Num_elt();
      const int b = choisi->Num_frontiere();
      // A front takes part in one link at most. Where three elements meet on an edge, the front of
      // the second may already be tied to the first, and the third can then be reached only
      // through its other edges.
      if (k < 1 || k > ne || b < 1 || b > front_utilise(k).Taille() || front_utilise(k)(b))
        continue;
      if (!meme_orientation)
      {
        // Reversing k now would break its agreement with the elements it was aligned on, so the
        // link is refused and both fronts stay unmarked. This arises only with exclure false, as
        // permis otherwise removes such neighbours.
        if (elem_oriente(k))
        {
          if (niveau > 4)
            std::cout << "\n ref " << nom << " ele:" << e << " ne peut s'associer a " << k
                      << " car chg de sens demande impossible " << std::endl;
          continue;
        }
        tab_element(k)->Modif_orient_elem(0);
        // Must go with the reversal, because evalue reads this sign when k is met again through
        // another edge. Assigning -1 is enough: an element without a flag still has the sign 1.
        signe_orientation(k) = -1.;
        ++nb_inverses;
      }
      groupe.push_back(k);
      elem_oriente(k) = true;
      a_traiter.push_back(k);
      // Marking both sides keeps k, when its turn comes, from looking back at e through the same
      // edge.
      front_utilise(e)(a) = true;
      front_utilise(k)(b) = true;
    }
  }
  if (niveau > 3)
    std::cout << (fr ? "\n nombre d'element inverses " : "\n number of elements with change of orientation : ")
              << nb_inverses;

  if (Genre_traite(racine))
  {
    // The name "_" asks for a generated one: root 12 gives E_ref_de_meme_orientation_que_ele_12
    // and its F_ counterpart, while "dalle" gives E_dalle and F_dalle.
    const std::string suffixe =
        (nom == "_") ? "ref_de_meme_orientation_que_ele_" + ChangeEntierSTring(num_racine) : nom;
    const std::string nom_E = Nom_libre_mitoyen(lesRef, "E_" + suffixe, idmail);
    auto* refE = new ReferenceNE(groupe, idmail, 2, nom_E);
    lesRef.Ajout_reference(refE);
    const std::string nom_F = Nom_libre_mitoyen(lesRef, "F_" + suffixe, idmail);
    // Each element is listed with its face number 1, so this list must have the length of groupe.
    // VerifReference reads kind 3 as element faces and kind 2 as elements.
    const std::list<int> faces(groupe.size(), 1);
    auto* refF = new ReferenceAF(groupe, faces, idmail, 3, nom_F);
    lesRef.Ajout_reference(refF);
    if (niveau > 0)
    {
      const char* texte = fr ? "\n creation de la reference : " : "\n creation of the reference : ";
      std::cout << texte << nom_E << " (" << refE->Taille() << " elements )" << texte << nom_F << " ("
                << refF->Taille() << " surfaces )";
    }
  }

  // Elements of kinds that are not treated are in this list too, until they have served as a root.
  std::list<int> reste;
  for (int i = 1; i <= ne; ++i)
    if (!elem_oriente(i))
      reste.push_back(i);
  return reste;
}

void Maillage::Orientation_mitoyens_dialogue(LesReferences& lesRef)
{
  const bool fr = ParaGlob::Francais();
  const int dim = ParaGlob::Dimension();
  const int n = tab_element.Taille();
  std::cout << "\n processing of the mesh : " << nomDuMaillage << " nB= " << idmail
            << "\n this re-orientation of elements can be applied only for shell and membrane elements"
            << " the other elements are ignored. ";
  // Done once, ahead of the loop, so that successive choices add up: an element oriented from one
  // root is not reversed from the next.
  Init_Orientation_elements_mitoyens_recursif();
  bool fronts_construits = false;
  while (true)
  {
    // Zero means that no element was found. A failed coordinate read, a wrong time or an empty
    // search all leave it so, and the range test below then refuses the choice.
    int candidat = 0;
    bool inverse = false;
    if (fr)
      std::cout << "\n --- choix d'un element dont l'orientation servira de reference ------- "
                << "\n le reperage  peut se faire de differentes manieres :"
                << "\n par un  numero d'element dans le maillage                                -> (choix : 1)"
                << "\n (rep -1 si l'on veut tenter une orientation inverse pour les elements)                        "
                << "\n par des coordonnees d'un point (meme approximatives),               "
                << "\n l'element choisit sera celui le plus proche\tde ce point                  -> (choix : 2)"
                << "\n (rep -2 si l'on veut tenter une orientation inverse pour les elements)                        "
                << "\n  fin                                                                     -> (choix : f ou 0)"
                << "\n reponse ? ";
    else
      std::cout << "\n --- choise of a reference element for the orientation ------- "
                << "\n could be done by  :"
                << "\n the number of the element in the mesh                                  -> (choice : 1)"
                << "\n (choice -1 if an inverse orientation is tried for the elements)                      "
                << "\n the coordinates of a point (even approximately)   "
                << "\n the choice will be the nearest element                                 -> (choice : 2)"
                << "\n (choice -2 if an inverse orientation is tried for the elements)                      "
                << "\n  end                                                                   -> (choice : f or 0)"
                << "\n answer ? ";
    // the end of input answers "f"
    const std::string rep = lect_return_defaut(false, "f");
    if (rep == "1" || rep == "-1")
    {
      inverse = (rep == "-1");
      std::cout << (fr ? "\n numero de l'element ? " : "\n number of the element ? ");
      candidat = ChangeEntier(lect_chaine());
    }
    else if (rep == "2" || rep == "-2")
    {
      inverse = (rep == "-2");
      if (fr)
        std::cout << "\n coordonnee (" << dim << " nombre(s)) ? ";
      else
        std::cout << "\n coordinate  (" << dim << " scalar(s)) ? ";
      Coordonnee point(dim);
      for (int i = 1; i <= dim; ++i) std::cin >> point(i);
      const bool lu = !std::cin.fail();
      // The error state has to be cleared first, since ignore extracts nothing from a stream in
      // failure. The rest of the line is then dropped, so that the next question reads a fresh
      // answer.
      if (!lu && !FinEntreeConsole())
        std::cin.clear();
      std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      std::cout << (fr ? "\n les coordonnees sont a:  t = 0 ou t ou tdt (repondre 0 ou t ou tdt) ? "
                       : "\n the coordinates are at :  t = 0 or t or tdt (answer 0 or t or tdt) ? ");
      const std::string temps = lect_chaine();
      Enum_dure quand = TEMPS_0;
      bool temps_ok = true;
      if (temps == "0")
        quand = TEMPS_0;
      else if (temps == "t")
        quand = TEMPS_t;
      else if (temps == "tdt")
        quand = TEMPS_tdt;
      else
      {
        temps_ok = false;
        std::cout << (fr ? "\n erreur de syntaxe, on attendait: 0, t ou tdt "
                         : "\n error, the input must be : 0, t or tdt ");
      }
      if (temps_ok && lu)
      {
        Element* el = Centre_de_Gravite_Element_le_plus_proche(quand, point);
        if (el != nullptr)
        {
          candidat = el->Num_elt();
          std::cout << (fr ? "\n le numero de l'element contenant le point: "
                           : "\n the number of the element that contains the point:   ")
                    << candidat;
        }
        else if (fr)
          std::cout << "\n pas d'element trouve , pour le temps " << temps << "  recommencez ! ";
        else
          std::cout << "\n no element founded,  for the time   " << temps << "  do it again ! ";
      }
    }
    else
    {
      const std::string r = Minuscules(rep);
      if (r == "fin" || r == "f" || r == "0")
        break;
      std::cout << (fr ? "\n choix non valide, recommencez !" : "\n the choice is not valide, starts again ! ");
      if (FinEntreeConsole())
        break;
      continue;
    }

    if (candidat < 1 || candidat > n)
    {
      if (fr)
        std::cout << "\n choix non valide, le numero " << candidat << " est en dehors de "
                  << "l'intervalle des elements enregistres [" << 1 << ":" << n << "]";
      else
        std::cout << "\n the choice is not valide, the number  " << candidat
                  << " is out of the range of recorded elements " << "[" << 1 << ":" << n << "]";
      if (FinEntreeConsole())
        break;
      continue;
    }
    const Element& el = *tab_element(candidat);
    const Enum_type_geom g = Type_geom_generique(el.Id_geometrie());
    // Narrower than Genre_traite: a line is refused as a chosen root even in dimension 2.
    if (g != SURFACE)
    {
      if (fr)
        std::cout << "\n choix non valide, l'element " << candidat << " n'est pas un element de surface !!  "
                  << " c'est un element : " << Nom_type_geom(g);
      else
        std::cout << "\n the choice is not valide, the element " << candidat << " is not a surface element !! "
                  << " it is an element: " << Nom_type_geom(g);
      continue;
    }
    if (TestEnum_geom_axisymetrique(el.Id_geometrie()))
    {
      if (fr)
        std::cout << "\n choix non valide, l'element " << candidat << " est un element axisymetrique !!  ";
      else
        std::cout << "\n the choice is not valide, the element " << candidat << " is an axisymetric element ";
      continue;
    }

    if (fr)
      std::cout << "\n angle maxi (en degre) au dessus duquel on considerera "
                << "\n qu'il n'y a plus de continuite : ";
    else
      std::cout << "\n angle maximun (in degree) up this angle, up this value,  "
                << "\n the conitnuity is not taking into account : ";
    const double angle = lect_double();
    std::cout << "\n angle= " << angle;
    double angle_rd = angle * (ConstMath::Pi / 180.);
    std::cout << " (" << angle_rd << " rd) ";

    std::string nom = "_";
    std::cout << (fr ? "\n gene auto du nom des ref (par defaut rep \"o\" ) ou def d'un nom particulier  (rep \"n\") "
                     : "\n automatic name for the ref (default rep\"o\" ) or def of a specific name (rep \"n\") ");
    if (lect_return_defaut(false, "o") == "n")
    {
      std::cout << (fr ? "\n nom de la ref  ? " : "\n name of the reference ? ");
      nom = lect_chaine();
      // a reference name is one word: an empty answer keeps the generated names
      if (nom.empty() || nom.find_first_of(" \t") != std::string::npos)
        nom = "_";
      std::cout << (fr ? "\n nom lu " : "\n reading name ") << nom << std::endl;
    }

    // The neighbour tables are built at the first accepted choice and serve all later propagations
    // of this dialogue.
    if (!fronts_construits)
    {
      Calcul_tous_les_front_et_leurs_mitoyens();
      fronts_construits = true;
    }
    std::list<int> reste = Orientation_elements_mitoyens_recursif(false, nom, candidat, lesRef, angle_rd, inverse);
    if (!reste.empty())
    {
      if (fr)
        std::cout << "\n des groupes d'elements mitoyens ont ete detectes comme ayant des orientations differentes "
                  << " voulez-vous les orienter (arbitrairement) par groupes mitoyens "
                  << " avec des noms de ref genere automatiquement ? (rep o ou n ) ";
      else
        std::cout << "\n we have found set of elements, that have common boundaries, but have no similar orientation,"
                  << " do you want to change these orientation (arbirary) for each set "
                  << " with automatic generation of ref name ? (answer y or n )";
      const std::string oui = Minuscules(fr ? lect_o_n(false) : lect_chaine());
      // Any other answer goes back to the menu with the flags kept, so the user can pick the root
      // of a remaining group.
      if (oui == (fr ? "o" : "y"))
      {
        while (!reste.empty())
        {
          std::string auto_nom = "_";
          // The root taken here has no flag yet, so the list gets shorter at each turn and inverse
          // applies to every such root. With exclure true, the groups already oriented are left as
          // they are.
          reste = Orientation_elements_mitoyens_recursif(true, auto_nom, reste.front(), lesRef, angle_rd, inverse);
        }
        break;
      }
    }
    if (FinEntreeConsole())
      break;
  }
}
