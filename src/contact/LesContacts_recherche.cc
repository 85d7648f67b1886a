// Search of new contacts: the first search of a calculation (DefElemCont) and the search
// after each converged increment (Nouveau). A slave node is tested only against the master
// boundaries of its zone whose boxes can hold it, found through a bucket grid per zone
// whose candidates come in the order of the boundary lists; above comment level 6 every
// boundary is visited, as its messages ask.

#include <algorithm>
#include <limits>
#include <cmath>
#include <iostream>
#include <iterator>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace
{

// Mesh of an element for the messages: that of its first node.
int Maillage_elem(Element* e) { return e->Tab_noeud()(1)->Num_Mail(); }

// Where P stands from the face F of the element el, by its normal projection: -1 past the
// face on the element's side, 0 on it to the accuracy of a point on it, 1 outside, 2 when
// the projection falls off the face.
int Position_face(Front& F, const Element& el, const Coordonnee& P)
{
  ElFrontiere& B = *F.Eleme();
  Coordonnee M(P.Dimension());
  if (!B.Projection_normale(P, M))
    return 2;
  const Coordonnee d = P - M;
  if (d.Norme() <= ParaAlgoControle::EnVigueur().Precision_pt_sur_front(B.MaxDiagonale_tdt()))
    return 0;
  const Tableau<Noeud*>& ne = el.Tab_noeud_const();
  Coordonnee G(P.Dimension());
  for (int i = 1; i <= ne.Taille(); ++i) G += *ne(i)->Coord2();
  G /= static_cast<double>(ne.Taille());
  return d * (G - M) > 0. ? -1 : 1;
}

// The node X at t seen from the point M of the face at t+dt carried back to t by the motion
// of the face's nodes tn (phi their values at M).
Coordonnee Ecart_a_t(const Vecteur& phi, const Tableau<Noeud*>& tn, const Noeud* X, const Coordonnee& M)
{
  Coordonnee dX_t = X->Coord1();
  dX_t -= M;
  if (phi.Taille() == tn.Taille())
    for (int i = 1; i <= tn.Taille(); ++i)
    {
      Coordonnee u = *tn(i)->Coord2();
      u -= tn(i)->Coord1();
      dX_t += phi(i) * u;
    }
  return dX_t;
}

// Whether the node X, past the face B at its normal projection M (at P now), stood on the
// face's plane or outside it at t: its position at t seen from the face's point at t, along
// the normal.
bool Traverse_le_plan(ElFrontiere& B, const Noeud* X, const Coordonnee& P, const Coordonnee& M)
{
  const Coordonnee dX_t = Ecart_a_t(B.Phi(), B.TabNoeud_const(), X, M);
  Coordonnee dedans = P;
  dedans -= M;
  return dX_t * dedans <= 0.;
}

// Whether the contact a, of the node at P, takes the place of b: the closer contact point,
// where a face of the zone holds the node as closely as a dead angle (to the accuracy of a
// point on a boundary) the face. A dead angle is there for a node past the edges of the
// faces; on a mesh of triangles or tetrahedra it touches the faces themselves.
bool Remplace(const ElContact& a, const ElContact& b, const Coordonnee& P)
{
  const double da = (P - a.Point_intersection()).Norme();
  const double db = (P - b.Point_intersection()).Norme();
  const bool mort_a = a.Elfront()->Angle_mort() != 0;
  const bool mort_b = b.Elfront()->Angle_mort() != 0;
  if (mort_a == mort_b)
    return da < db;
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const double tol = pa.Precision_pt_sur_front(std::max(a.Elfront()->Eleme()->MaxDiagonale_tdt(),
                                                        b.Elfront()->Eleme()->MaxDiagonale_tdt()));
  return mort_b ? da <= db + tol : da < db - tol;
}
// The centre of an element's nodes at t+dt and the diagonal of their box.
double Centre_et_diagonale(const Element& el, int dim, Coordonnee& G)
{
  const Tableau<Noeud*>& ne = el.Tab_noeud_const();
  double mini[3], maxi[3];
  G.Change_dim(dim);
  G.Zero();
  for (int c = 1; c <= dim; ++c)
    mini[c - 1] = maxi[c - 1] = (*ne(1)->Coord2())(c);
  for (int i = 1; i <= ne.Taille(); ++i)
  {
    const Coordonnee& X = *ne(i)->Coord2();
    G += X;
    for (int c = 1; c <= dim; ++c)
    {
      mini[c - 1] = std::min(mini[c - 1], X(c));
      maxi[c - 1] = std::max(maxi[c - 1], X(c));
    }
  }
  G /= static_cast<double>(ne.Taille());
  double d2 = 0.;
  for (int c = 0; c < dim; ++c) d2 += (maxi[c] - mini[c]) * (maxi[c] - mini[c]);
  return std::sqrt(d2);
}

}  // namespace

void LesContacts::Mise_a_jour_boite_encombrement_element_contenant_front()
{
  for (Element* e : elements_porteurs) e->Boite_encombre_element(TEMPS_tdt);
}

void LesContacts::Construction_grilles(bool elements, double marge)
{
  const int nz = Nb_zones();
  grilles.resize(static_cast<std::size_t>(nz));
  for (int z = 1; z <= nz; ++z)
  {
    GrilleFrontieres& g = grilles[static_cast<std::size_t>(z - 1)];
    g.Vide();
    std::size_t nb = 0;
    for (int i = 1; i <= nb_maillages_maitres; ++i)
      if (z <= fronts_maitres(i).Taille())
        nb += fronts_maitres(i)(z).size();
    g.Reserve(static_cast<int>(nb));
    for (int i = 1; i <= nb_maillages_maitres; ++i)
      if (z <= fronts_maitres(i).Taille())
        for (Front& f : fronts_maitres(i)(z))
        {
          if (elements)
          {
            const DeuxCoordonnees& b = f.PtEI()->RecupBoite_encombre_element();
            g.Ajout(&f, const_cast<DeuxCoordonnees&>(b).Premier(), const_cast<DeuxCoordonnees&>(b).Second());
          }
          else
            g.Ajout(f);
        }
    // the widening of the glued nodes only where there are some: a large one would make
    // the grid one cell (a wider query falls back to a scan of every box)
    bool colle = false;
    if (!elements)
      for (int k = 1; k <= nb_maillages_esclaves && !colle; ++k)
        if (z <= code_collage(k).Taille())
          for (int m = 1; m <= code_collage(k)(z).Taille() && !colle; ++m) colle = code_collage(k)(z)(m) != 0;
    g.Construction(elements || colle ? marge : 0.);
  }
}

void LesContacts::Ligne_creation(const ElContact& e, int c, int z) const
{
  const Noeud* X = e.Const_Esclave();
  Element* el = e.Elfront()->PtEI();
  std::cout << "contact entre noeud ";
  if (c != 0)
    std::cout << " collant ";
  std::cout << X->Num_noeud() << " du maillage " << X->Num_Mail() << " et frontiere " << e.Elfront()->Num_frontiere()
            << " de l'element " << el->Num_elt_const() << " du maillage " << Maillage_elem(el) << "(zone" << z << ")"
            << std::flush;
}

bool LesContacts::Recherche_noeud(Noeud* X, int z, int c, bool initial, double d, double D, int niveau)
{
  bool resultat = false;
  const Coordonnee P = *X->Coord2();
  GrilleFrontieres& g = grilles[static_cast<std::size_t>(z - 1)];
  const bool literal = niveau > 6;
  // the boundaries to visit: every box, or the candidates of the grid
  const double e = initial ? (c != 0 ? D : 0.) : 3. * d;
  const std::vector<int>* candidats = nullptr;
  if (!literal)
    candidats = &g.Candidats(P, e);
  const int nb = literal ? g.Taille() : static_cast<int>(candidats->size());
  for (int r = 0; r < nb; ++r)
  {
    Front& F = *g.Frontiere(literal ? r : (*candidats)[static_cast<std::size_t>(r)]);
    if (initial && X->Num_Mail() > nb_maillages_esclaves)
    {
      std::cout << "\n ***  erreur le noeud " << X->Num_noeud() << " du maillage  " << X->Num_Mail()
                << " ne fait pas partie d'un maillage declare comme esclave "
                << " il y a sans doute une erreur dans la mise en donnees "
                << " par exemple dans la definition des zones de contact ... " << std::endl;
      Sortie(1);
    }
    std::list<Iter>* liste = Liste_du_noeud(X);
    const int n = liste == nullptr ? 0 : static_cast<int>(liste->size());
    // a boundary already followed by one of the node's elements
    bool deja = false;
    if (liste != nullptr)
      for (const Iter& it : *liste)
        if (it->Elfront()->MemeOrigine(F))
        {
          deja = true;
          if (!initial && it->Permet_affichage() > 6)
          {
            std::cout << "\n     noeud esclave deja en contact ";
            it->Affiche(1);
          }
          break;
        }
    if (deja)
      continue;
    Element* el = F.PtEI();
    // a boundary of an element holding the node: that boundary only is skipped
    if (Element_contient_noeud(el, X))
      continue;
    bool dans_boite = false;
    if (initial)
      dans_boite = c != 0 ? F.In_boite_emcombrement_front(P, D) : F.In_boite_emcombrement_front(P);
    else
    {
      if (niveau > 7)
        std::cout << "\n"
                  << " rappel: coordonnee noeud esclave : " << P
                  << "\n boite d'encombrement de l'element maitre qui contient la frontiere:\n mini -> "
                  << const_cast<DeuxCoordonnees&>(el->RecupBoite_encombre_element()).Premier() << " maxi -> "
                  << const_cast<DeuxCoordonnees&>(el->RecupBoite_encombre_element()).Second();
      dans_boite = el->In_boite_emcombrement_elem(P, 3. * d);
    }
    if (!dans_boite)
      continue;
    ElContact candidat(&F, X, fonctions_pilotage, &F, initial ? c : 0);
    candidat.Num_zone_contact() = z;
    candidat.Change_lissage_normale(lissage_zone.Taille() >= z ? lissage_zone(z) : 0);
    const int niv_cand = candidat.Permet_affichage();
    if (!initial && (niveau > 5 || niv_cand > 5))
    {
      std::cout << "\n    "
                << "     test nouveau contact: examen plus precis:  frontiere: " << F.Num_frontiere()
                << ", type: " << Nom_type_geom(F.Eleme()->Type_geom_front()) << " de l'element "
                << el->Num_elt_const() << " du maillage " << Maillage_elem(el);
      if (niveau > 7)
        candidat.Affiche(0);
    }
    const bool trouve = candidat.Contact(true) && Reprise_admise(candidat);
    if (initial && niveau > 5)
    {
      std::cout << "\n"
                << " recherche du contact entre noeud " << X->Num_noeud() << " du maillage " << X->Num_Mail()
                << " et frontiere " << F.Num_frontiere() << " de l'element " << el->Num_elt_const() << " du maillage "
                << Maillage_elem(el);
      std::cout << (trouve ? "\n --> contact trouve " : "\n --> pas de contact ");
      if (niveau > 6 && F.In_boite_emcombrement_front(P))
        std::cout << ", coordonnee noeud esclave : " << P
                  << "\n boite d'encombrement de l'element qui contient la frontiere:\n mini -> "
                  << const_cast<DeuxCoordonnees&>(el->RecupBoite_encombre_element()).Premier() << " maxi -> "
                  << const_cast<DeuxCoordonnees&>(el->RecupBoite_encombre_element()).Second()
                  << "\n boite d'encombrement de  la frontiere:\n mini -> " << F.Encom_mini_FR() << " maxi -> "
                  << F.Encom_maxi_FR();
      std::cout << std::endl;
    }
    if (!initial && niv_cand > 5)
      std::cout << "\n     retour de Contact: ret= " << trouve;
    if (!trouve)
    {
      if (!initial && (niveau > 5 || niv_cand > 5))
        std::cout << "     --> pas de contact ";
      continue;
    }
    if (initial)
    {
      if (n == 0)
      {
        if (Element_contact_deja_present(candidat) != nullptr)
        {
          std::cout << "\n*** Erreur : l'element de contact existe déjà, ce n'est pas normal " << X->Num_noeud()
                    << " du maillage " << X->Num_Mail() << " la suite n'est pas possible "
                    << " LesContacts::DefElemCont(.. \n";
          tempsContact.Arret_du_comptage();
          Sortie(1);
        }
        const Iter it = Insere(candidat);
        resultat = true;
        if (niveau > 3)
        {
          std::cout << "\n";
          Ligne_creation(*it, c, z);
        }
        if (niveau > 6)
        {
          std::cout << "\n pt intersection: " << it->Point_intersection();
          F.Affiche(0);
        }
      }
      else
      {
        // the closer contact point wins; the most recent element is the one compared
        const Iter premier = liste->front();
        if (Remplace(candidat, *premier, P))
        {
          Efface(premier, " LesContacts::DefElemCont(.. \n");
          ElContact* present = Element_contact_deja_present(candidat);
          if (present != nullptr)
          {
            if (present->Actif() == 0)
              present->Met_actif();
          }
          else
          {
            const Iter it = Insere(candidat);
            resultat = true;
            if (niveau > 3)
            {
              std::cout << "\n"
                        << " --- changement d'element en contact ---";
              Ligne_creation(*it, c, z);
            }
          }
        }
      }
    }
    else
    {
      ElContact* present = Element_contact_deja_present(candidat);
      if (present != nullptr)
      {
        if (present->Actif() == 0)
        {
          present->Met_actif();
          resultat = true;
          if (niveau > 5 || niv_cand > 5)
          {
            std::cout << " remis en actif:  ";
            present->Affiche(1);
          }
        }
        else if (niveau > 5 || niv_cand > 5)
          std::cout << "     --> contact deja enregistre ";
      }
      else
      {
        // one element per slave node and zone: among the boundaries met by a free node in
        // this search, the closer contact point wins (the first on equal distances)
        Iter meme_zone = liste_contacts.end();
        if (liste != nullptr)
          for (const Iter& it : *liste)
            if (it->Const_Num_zone_contact() == z)
            {
              meme_zone = it;
              break;
            }
        if (meme_zone != liste_contacts.end())
        {
          if (!Remplace(candidat, *meme_zone, P))
            continue;
          Efface(meme_zone, " LesContacts::Nouveau(.. \n");
        }
        const Iter it = Insere(candidat);
        resultat = true;
        if (niveau > 3 || niv_cand > 3)
        {
          std::cout << "\n    "
                    << " newcontact: ";
          it->Affiche(1);
        }
      }
    }
  }
  return resultat;
}

bool LesContacts::Reprise_admise(ElContact& c) const
{
  // released off an outer edge: the face's plane goes on past it, and the node, still
  // below that plane, would be taken there again at each pass; it is taken once inside a
  // master element only
  if (relaches_hors_marge.count(c.Const_Esclave()) != 0 &&
      c.Elfront()->PtEI()->Interne_tdt(*c.Const_Esclave()->Coord2(), nullptr) < 1)
    return false;
  const auto r = noeuds_relaches.find(c.Const_Esclave());
  if (r == noeuds_relaches.end())
    return true;
  // on the face, or off it by less than the accuracy of the search, its reaction would
  // pull again; a penetration within the rounding of the positions is none
  Coordonnee N, M;
  Vecteur phi;
  c.RecupInfo(N, M, phi, false);
  const Noeud* S = c.Const_Esclave();
  const Coordonnee& X = *S->Coord2();
  Coordonnee dX = X;
  dX -= M;
  const double arrondi = ConstMath::pasmalpetit * std::max(X.Norme(), c.Elfront()->Eleme()->MaxDiagonale_tdt());
  if (N * dX >= -arrondi)
    return false;
  // a node on a face of an element is past its other faces: inside the element, or come
  // through the face during the step (seen from the point of the face where it lay at t)
  Element* el = c.Elfront()->PtEI();
  if (el->Interne_tdt(X, nullptr) == 1)
    return true;
  const Coordonnee dX_t = Ecart_a_t(phi, c.Elfront()->Eleme()->TabNoeud_const(), S, M);
  if (N * dX_t >= -arrondi)
    return true;
  // or, past it already at t (a search that missed it, its point on an edge of the face),
  // on the face it was released from or on a face of another element, closer to the face
  // than the element's centre (a node on a face is past the opposite one by the element)
  if (r->second.first == el && r->second.second != c.Elfront()->Num_frontiere())
    return false;
  const Tableau<Noeud*>& ne = el->Tab_noeud_const();
  Coordonnee G(X.Dimension());
  for (int i = 1; i <= ne.Taille(); ++i) G += *ne(i)->Coord2();
  G /= static_cast<double>(ne.Taille());
  Coordonnee dG = M;
  dG -= G;
  return -(N * dX) < N * dG;
}

void LesContacts::Fin_des_relachements()
{
  // a node released within the increment and taken again: a release and retake that may
  // repeat, counted by the calculation
  auto fin = [this](std::map<const Noeud*, std::pair<const Element*, int> >& relaches,
                    const std::map<const Noeud*, std::pair<const Element*, int> >& relaches_t) {
    for (auto r = relaches.begin(); r != relaches.end();)
    {
      bool repris = false;
      if (const std::list<Iter>* liste = Liste_du_noeud(r->first))
        for (const Iter& it : *liste) repris = repris || it->Actif() != 0;
      if (repris && relaches_t.count(r->first) == 0)
        Note_reprise(r->first);
      r = repris ? relaches.erase(r) : std::next(r);
    }
  };
  fin(noeuds_relaches, noeuds_relaches_t);
  fin(relaches_hors_marge, relaches_hors_marge_t);
  for (auto p = perdus_increment.begin(); p != perdus_increment.end();)
  {
    bool repris = false;
    if (const std::list<Iter>* liste = Liste_du_noeud(*p))
      for (const Iter& it : *liste) repris = repris || it->Actif() != 0;
    if (repris)
      Note_reprise(*p);
    p = repris ? perdus_increment.erase(p) : std::next(p);
  }
}

void LesContacts::Note_perte(const Noeud* n)
{
  if (const std::list<Iter>* liste = Liste_du_noeud(n))
    for (const Iter& it : *liste)
      if (it->Actif() != 0)
        return;
  if (std::find(perdus_increment.begin(), perdus_increment.end(), n) == perdus_increment.end())
    perdus_increment.push_back(n);
}

bool LesContacts::Entre_par_un_cote(ElContact& c) const
{
  const Noeud* S = c.Const_Esclave();
  Element* el = c.Elfront()->PtEI();
  if (el->Interne_t(S->Coord1(), nullptr) != 0)
    return false;
  Coordonnee N, M;
  Vecteur phi;
  c.RecupInfo(N, M, phi, false);
  const Coordonnee dX_t = Ecart_a_t(phi, c.Elfront()->Eleme()->TabNoeud_const(), S, M);
  const double arrondi =
      ConstMath::pasmalpetit * std::max(S->Coord2()->Norme(), c.Elfront()->Eleme()->MaxDiagonale_tdt());
  return N * dX_t < -arrondi;
}

bool LesContacts::Recherche_noeuds_internes(int niveau, bool arret)
{
  bool resultat = false;
  bool grilles_elements = false;
  const int nz = Nb_zones();
  const int dim = ParaGlob::Dimension();
  std::vector<std::pair<const Noeud*, const Element*> > sans_contact;
  for (int k = 1; k <= nb_maillages_esclaves; ++k)
    for (int z = 1; z <= std::min(nz, noeuds_esclaves(k).Taille()); ++z)
    {
      const Tableau<Noeud*>& tn = noeuds_esclaves(k)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        Noeud* X = tn(m);
        if (Liste_du_noeud(X) != nullptr)
          continue;
        if (!grilles_elements)
        {
          // the boxes of the elements that carry the boundaries, which hold such a node
          Mise_a_jour_boite_encombrement_element_contenant_front();
          Construction_grilles(true, 0.);
          grilles_elements = true;
        }
        const Coordonnee P = *X->Coord2();
        const std::vector<int>& candidats = grilles[static_cast<std::size_t>(z - 1)].Candidats(P, 0.);
        const Element* dedans = nullptr;
        std::vector<std::pair<Front*, const Element*> > au_bord;
        ElContact* retenu = nullptr;
        std::list<ElContact> essais;
        for (int r : candidats)
        {
          Front& F = *grilles[static_cast<std::size_t>(z - 1)].Frontiere(r);
          Element* el = F.PtEI();
          // in 3D only volumes hold a node (a shell or a membrane has no inside); the
          // meridian section of an axisymmetric element does, as a plane element does
          if (Element_contient_noeud(el, X) ||
              (dim == 3 && !ParaGlob::AxiSymetrie() && Type_geom_generique(el->Id_geometrie()) != VOLUME))
            continue;
          *num_noeud_courant = X->Num_noeud();
          *num_element_courant = el->Num_elt_const();
          // inside, or on the element's boundary (a corner of the slave side on a side face)
          const int interne = el->Interne_tdt(P, nullptr);
          if (interne < 1)
            continue;
          if (interne == 1)
            dedans = el;
          else
            au_bord.emplace_back(&F, el);
          essais.emplace_back(&F, X, fonctions_pilotage, &F, code_collage(k)(z)(m));
          ElContact& candidat = essais.back();
          candidat.Num_zone_contact() = z;
          candidat.Change_lissage_normale(lissage_zone.Taille() >= z ? lissage_zone(z) : 0);
          if (!candidat.Contact(true) || !Reprise_admise(candidat))
            continue;
          // the nearest boundary of the elements that hold the node
          if (retenu == nullptr || Remplace(candidat, *retenu, P))
            retenu = &candidat;
        }
        if (retenu != nullptr)
        {
          const Iter it = Insere(*retenu);
          resultat = true;
          if (niveau > 3)
          {
            std::cout << "\n noeud esclave initialement dans l'element maitre "
                      << retenu->Elfront()->PtEI()->Num_elt_const() << " : ";
            Ligne_creation(*it, code_collage(k)(z)(m), z);
          }
        }
        else if (dedans != nullptr)
          sans_contact.emplace_back(X, dedans);
        else if (!au_bord.empty() && premiere_recherche && !Relache(X))
        {
          // on the boundary of a master element in the starting geometry, past a contact
          // face and on none: a body meshed into another has nodes on the side faces of
          // the master elements, below their contact face (later, a node resting on a face
          // is not inside)
          const Element* passe = nullptr;
          bool sur_une_face = false;
          for (const auto& b : au_bord)
          {
            const int position = Position_face(*b.first, *b.second, P);
            sur_une_face = sur_une_face || position == 0;
            if (position == -1 && passe == nullptr)
              passe = b.second;
          }
          if (passe != nullptr && !sur_une_face)
            sans_contact.emplace_back(X, passe);
        }
      }
    }
  if (arret && !sans_contact.empty())
  {
    std::cout << "\n *** erreur : " << sans_contact.size()
              << " noeud(s) esclave(s) sont initialement a l'interieur d'un element maitre sans qu'aucune frontiere"
              << " de contact ne les retienne :";
    for (const auto& p : sans_contact)
      std::cout << "\n   noeud " << p.first->Num_noeud() << " du maillage " << p.first->Num_Mail() << " dans l'element "
                << p.second->Num_elt_const() << " du maillage " << Maillage_elem(const_cast<Element*>(p.second));
    const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
    std::cout << "\n la penetration initiale depasse ce que la recherche accepte : corriger la position initiale,"
              << " ou augmenter DISTANCE_MAXI_AU_PT_PROJETE ou AJOUT_EXTRA_BOITE_PRELOCALISATION (para_contact)"
              << "\n (DISTANCE_MAXI_AU_PT_PROJETE = " << std::abs(pa.DistanceMaxiAuPtProjete())
              << ", AJOUT_EXTRA_BOITE_PRELOCALISATION = " << pa.Ajout_extra_boite_prelocalisation() << ")"
              << "\n LesContacts::DefElemCont(.." << std::endl;
    tempsContact.Arret_du_comptage();
    Sortie(1);
  }
  return resultat;
}

int LesContacts::Reprise_noeuds_dedans(bool relaches_repris)
{
  tempsContact.Mise_en_route_du_comptage();
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int niveau = Permet_affichage();
  const int nz = Nb_zones();
  const int dim = ParaGlob::Dimension();
  int nb_repris = 0;
  // past an outer edge of its face, a node that presses keeps its contact within the
  // margin of the face's box: the same margin, on the face's coordinates
  const double marge = std::max(pa.PointInternePrecThetaiInterne(), pa.Extra_boite_prelocalisation() - 1.);
  const int type_contact = ElContact::Recup_et_mise_a_jour_type_contact();
  const bool penalisation = type_contact == 2 || type_contact == 41 || type_contact == 42;
  for (int z = 1; z <= nz; ++z)
  {
    // the zone's own grid, over the boxes of the master elements at t+dt built here: the
    // check changes none of the boxes that the searches and the following use
    int zone_construite = 0;
    double elargi = 0.;
    for (int k = 1; k <= nb_maillages_esclaves; ++k)
    {
      if (z > std::min(nz, noeuds_esclaves(k).Taille()))
        continue;
      const Tableau<Noeud*>& tn = noeuds_esclaves(k)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        Noeud* X = tn(m);
        std::list<Iter>* liste = Liste_du_noeud(X);
        if (!relaches_repris && ((noeuds_relaches.count(X) != 0 && noeuds_relaches_t.count(X) == 0) ||
                                 std::find(repris_increment.begin(), repris_increment.end(), X) !=
                                     repris_increment.end()))
          continue;
        // the faces that hold the node, of every zone: a held node is inside the master only
        // through an element that does not lie behind one of them (at a concave corner, the
        // other face's element), or past its face's plane beyond the accuracy of a point on it
        tenues.clear();
        // an element made by the search that no iteration has computed yet has no normal:
        // its node is held where the search put it, as before any check
        bool tenu_sans_normale = false;
        if (liste != nullptr)
          for (const Iter& it : *liste)
          {
            if (it->Actif() == 0)
              continue;
            Plan_tenu t;
            t.front = it->Elfront();
            t.zone = it->Const_Num_zone_contact();
            t.M = it->Point_intersection();
            t.n = it->Normale_actuelle();
            const double nn = t.n.Norme();
            if (nn <= 0. || t.M.Dimension() != dim || t.n.Dimension() != dim)
            {
              tenu_sans_normale = true;
              continue;
            }
            t.n /= nn;
            // oriented into the master, towards the centre of the face's element
            const Tableau<Noeud*>& ne = t.front->PtEI()->Tab_noeud_const();
            Coordonnee G(dim);
            for (int i = 1; i <= ne.Taille(); ++i) G += *ne(i)->Coord2();
            G /= static_cast<double>(ne.Taille());
            if ((G - t.M) * t.n < 0.)
              t.n = -t.n;
            const double tol = pa.Precision_pt_sur_front(t.front->Eleme()->MaxDiagonale_tdt());
            t.sur_le_plan = penalisation || (*X->Coord2() - t.M) * t.n <= tol;
            // past an outer edge of its face (held within the margin), the elements behind
            // the face's plane beyond that edge may hold the node past another face
            // within the face to the accuracy of a point on it, on the face's coordinates: a
            // node held on an edge between faces lies on either side of it by its rounding
            const std::unique_ptr<ElFrontiere> copie(t.front->Eleme()->NevezElemFront());
            Coordonnee M(dim);
            const double diagonale = t.front->Eleme()->MaxDiagonale_tdt();
            const double sur_le_bord = std::max(pa.PointInternePrecThetaiInterne(),
                                                diagonale > 0. ? tol / diagonale : 0.);
            t.dans_la_face = copie->Projection_normale(*X->Coord2(), M, marge) && copie->InSurf(sur_le_bord);
            tenues.push_back(t);
          }
        if (tenu_sans_normale)
          continue;
        if (zone_construite != z)
        {
          grille_controle.Vide();
          Coordonnee mini(dim), maxi(dim);
          for (int i = 1; i <= nb_maillages_maitres; ++i)
            if (z <= fronts_maitres(i).Taille())
              for (Front& f : fronts_maitres(i)(z))
              {
                const Tableau<Noeud*>& ne = f.PtEI()->Tab_noeud_const();
                mini = *ne(1)->Coord2();
                maxi = mini;
                for (int j = 2; j <= ne.Taille(); ++j)
                  for (int c = 1; c <= dim; ++c)
                  {
                    mini(c) = std::min(mini(c), (*ne(j)->Coord2())(c));
                    maxi(c) = std::max(maxi(c), (*ne(j)->Coord2())(c));
                  }
                grille_controle.Ajout(&f, mini, maxi);
                elargi = std::max(elargi, marge * f.Eleme()->MaxDiagonale_tdt());
              }
          grille_controle.Construction(elargi);
          zone_construite = z;
        }
        GrilleFrontieres& g = grille_controle;
        const Coordonnee& P = *X->Coord2();
        // in a balanced state a node released as it pulled lifts off its face: one that ends
        // past a face by more than the rounding of the positions presses there (the others'
        // releases turned its pull), and is taken again, once in the increment (in dynamics
        // a freed node may bounce back in, the search taking it along its path)
        const bool tire_puis_dedans = relaches_repris && Relache(X) && tenues.empty() &&
                                      std::find(repris_increment.begin(), repris_increment.end(), X) ==
                                          repris_increment.end();
        Front* retenu = nullptr;
        double d_retenu = 0.;
        // A node on the boundary of master elements that hold it is on the master's surface
        // there: past a face of theirs within the accuracy of a point on it (beyond the
        // rounding), it is not inside through a farther face; lying on one of their faces
        // (within the rounding), it is inside through another face only within the margin on
        // that face's size (an edge flush with the master's side, the slave's face below the
        // master's), not through the far side of the element
        double d_surface = std::numeric_limits<double>::max();
        bool sur_une_face = false;
        for (int r : g.Candidats(P, elargi))
        {
          Front& F = *g.Frontiere(r);
          Element* el = F.PtEI();
          if (Element_contient_noeud(el, X) ||
              (dim == 3 && !ParaGlob::AxiSymetrie() && Type_geom_generique(el->Id_geometrie()) != VOLUME))
            continue;
          // the element's centre, and whether it lies behind a face that holds the node
          // standing on it: such an element touches that face, the node is not inside it
          static Coordonnee G;
          const double diagonale = Centre_et_diagonale(*el, dim, G);
          // a dead angle of a zone that holds the node on one of its faces stands for that
          // face's edge, which the face itself holds: past it, the node is inside another face
          bool derriere = false;
          for (const Plan_tenu& t : tenues)
            derriere = derriere || t.front->MemeOrigine(F) || (F.Angle_mort() != 0 && t.zone == z) ||
                       (t.sur_le_plan && t.dans_la_face && (G - t.M) * t.n > 0.);
          if (derriere)
            continue;
          Coordonnee theta_P;
          int interne = el->Interne_tdt(P, &theta_P);
          // inside only where the element's point of those coordinates is the node: in an
          // element crushed flat the search of the coordinates does not converge, and its
          // first estimate may fall inside a master that the node lies far from
          if (interne >= 1)
          {
            Coordonnee Q(P.Dimension());
            el->Point_physique(theta_P, Q, TEMPS_tdt);
            // on the boundary's size, the element's for a vertex of a dead angle, which has none
            const double taille = F.Eleme()->MaxDiagonale_tdt() > 0. ? F.Eleme()->MaxDiagonale_tdt() : diagonale;
            if ((Q - P).Norme() > 10. * pa.PointInterneDeltaThetaiMaxi() * taille)
              interne = 0;
          }
          // projected on a copy: the boundaries of the zone keep their state, which the
          // following and the restart records read
          const std::unique_ptr<ElFrontiere> copie(F.Eleme()->NevezElemFront());
          ElFrontiere& B = *copie;
          Coordonnee M(P.Dimension());
          if (!B.Projection_normale(P, M, marge))
            continue;
          // past the face, on the element's side, deeper than the accuracy of a point on it
          const double d = (P - M).Norme();
          // past this face along the normal of a face that holds the node, behind whose plane
          // the element lies: the depth is that face's own, which its element bears
          bool meme_sens = false;
          for (const Plan_tenu& t : tenues)
            meme_sens = meme_sens || (t.sur_le_plan && (G - t.M) * t.n > 0. &&
                                      std::abs((P - M) * t.n) >= std::sqrt(0.5) * d);
          if (meme_sens)
            continue;
          const double arrondi = ConstMath::pasmalpetit * std::max(P.Norme(), B.MaxDiagonale_tdt());
          // in a balanced state, a penalty node with no element inside a master element, or on
          // its boundary (a side shared with the next element, an outer side flush with the
          // slave's edge): its factor holds a pressing node within F / k of the face, and a
          // free one lies outside; one past the face beyond the rounding was lost (sliding
          // back below the face's plane, its path over the step along the face met no face)
          // (in dynamics a freed node may bounce back in, the search taking it along its path)
          const bool penalise_dedans = relaches_repris && penalisation && tenues.empty() && interne >= 1 &&
                                       std::find(repris_increment.begin(), repris_increment.end(), X) ==
                                           repris_increment.end();
          if ((P - M) * (G - M) <= 0.)
            continue;
          if (d <= (tire_puis_dedans || penalise_dedans ? arrondi : pa.Precision_pt_sur_front(B.MaxDiagonale_tdt())))
          {
            if (interne >= 1 && d <= arrondi)
              sur_une_face = true;
            else if (interne >= 1)
              d_surface = std::min(d_surface, d);
            continue;
          }
          // outside the element, the node is inside the master only past an outer edge of
          // the face, within its margin, no deeper than that margin on the face's size; a
          // penalty element is taken there only for a node come through the face's plane in
          // the step (a rim that expands past the edge as it presses): one below that plane
          // at t may have come back through the master's side, at a depth whose force no
          // iteration balances, and the penalty's own search takes it once it is inside.
          // Outside its own element, past the face within its margin, the node is inside the
          // master when an element around the face holds it (at a concave corner, one that
          // touches the face by a vertex or an edge)
          // a dead angle stands for its edge (vertex) only, which has no outer side to pass:
          // past its end, on the line that extends it, a node is not inside its element
          if (interne < 1 && F.Angle_mort() != 0)
            continue;
          if (interne < 1 && d <= marge * B.MaxDiagonale_tdt() && Dans_un_voisin(F, P, X))
            interne = 1;
          if (interne < 1 && (B.InSurf(pa.PointInternePrecThetaiInterne()) || d > marge * B.MaxDiagonale_tdt() ||
                              (penalisation && !Traverse_le_plan(B, X, P, M))))
            continue;
          // on the element's boundary only (a side shared with the next element, an outer
          // side), the node is inside the master when it is nearer the face than the centre
          if (interne != 1 && (G - M).Norme() <= d)
            continue;
          // a face of the zone before the dead angles, which stand for its edges
          const bool mort = F.Angle_mort() != 0, mort_retenu = retenu != nullptr && retenu->Angle_mort() != 0;
          if (retenu == nullptr || (mort == mort_retenu && d < d_retenu) || (!mort && mort_retenu))
          {
            retenu = &F;
            d_retenu = d;
          }
        }
        if (retenu == nullptr || d_surface < d_retenu ||
            (sur_une_face && d_retenu > marge * retenu->Eleme()->MaxDiagonale_tdt()))
          continue;
        *num_noeud_courant = X->Num_noeud();
        *num_element_courant = retenu->PtEI()->Num_elt_const();
        ElContact candidat(retenu, X, fonctions_pilotage, retenu, code_collage(k)(z)(m));
        candidat.Num_zone_contact() = z;
        candidat.Change_lissage_normale(lissage_zone.Taille() >= z ? lissage_zone(z) : 0);
        if (!candidat.Contact_par_projection(marge))
          continue;
        // the node's inactive elements of the zone give way to the new one
        if (liste != nullptr)
        {
          std::vector<Iter> inactifs;
          for (const Iter& it : *liste)
            if (it->Const_Num_zone_contact() == z)
              inactifs.push_back(it);
          for (const Iter& it : inactifs) Efface(it, " LesContacts::Reprise_noeuds_dedans(.. \n");
        }
        // a penalty node come in through a side of the element (hanging past an outer edge
        // of the face, below its plane) starts the iterations again from its point on the
        // face, its held coordinates kept: taken at its whole depth, its force would tip the
        // slave side off its other nodes, which fall into the master in turn
        if (penalisation && Entre_par_un_cote(candidat))
        {
          const Coordonnee& M = candidat.Point_intersection();
          Coordonnee Y = *X->Coord2();
          for (int i = 1; i <= dim; ++i)
            if (!X->Ddl_fixe(static_cast<Enum_ddl>(X1 + i - 1)))
              Y(i) = M(i);
          X->Change_coord2(Y);
        }
        const Iter it = Insere(candidat);
        nb_repris++;
        Note_reprise(X);
        if (niveau > 0)
        {
          std::cout << "\n *** attention, le noeud esclave " << X->Num_noeud() << " du maillage " << X->Num_Mail()
                    << " est a l'interieur de l'element maitre " << retenu->PtEI()->Num_elt_const()
                    << " du maillage " << Maillage_elem(retenu->PtEI()) << " (a " << d_retenu;
          // a dead angle is an edge (a vertex in 2D) of an element that touches the zone's
          // faces only there, numbered among the element's edges (vertices)
          if (retenu->Angle_mort() != 0)
            std::cout << " de son " << (retenu->Eleme()->Type_geom_front() == LIGNE ? "arete " : "sommet ")
                      << retenu->Num_frontiere() << ", angle mort de la zone " << z;
          else
            std::cout << " de sa frontiere " << retenu->Num_frontiere();
          std::cout << ") sans element de contact : il est repris, l'increment est refait ";
          if (niveau > 3)
          {
            std::cout << "\n ";
            Ligne_creation(*it, code_collage(k)(z)(m), z);
          }
        }
      }
    }
  }
  if (nb_repris > 0)
  {
    Fin_des_relachements();
    Synchronise();
  }
  tempsContact.Arret_du_comptage();
  return nb_repris;
}

bool LesContacts::Dans_un_voisin(Front& F, const Coordonnee& P, const Noeud* X)
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int dim = P.Dimension();
  const Tableau<Noeud*>& nf = F.Eleme()->TabNoeud();
  for (int i = 1; i <= nf.Taille(); ++i)
  {
    const int m = nf(i)->Num_Mail();
    if (m < 1 || m > elements_des_noeuds.Taille() || elements_des_noeuds(m) == nullptr)
      continue;
    const Tableau<List_io<Element*> >& t = *elements_des_noeuds(m);
    const int k = nf(i)->Num_noeud();
    if (k < 1 || k > t.Taille())
      continue;
    for (Element* e : t(k))
    {
      if (e == F.PtEI() || Element_contient_noeud(e, X) ||
          (dim == 3 && !ParaGlob::AxiSymetrie() && Type_geom_generique(e->Id_geometrie()) != VOLUME))
        continue;
      static Coordonnee G;
      const double diagonale = Centre_et_diagonale(*e, dim, G);
      bool derriere = false;
      for (const Plan_tenu& h : tenues)
        derriere = derriere || (h.sur_le_plan && h.dans_la_face && (G - h.M) * h.n > 0.);
      if (derriere)
        continue;
      Coordonnee theta(dim);
      if (e->Interne_tdt(P, &theta) < 1)
        continue;
      Coordonnee Q(dim);
      e->Point_physique(theta, Q, TEMPS_tdt);
      if ((Q - P).Norme() <= 10. * pa.PointInterneDeltaThetaiMaxi() * diagonale)
        return true;
    }
  }
  return false;
}

void LesContacts::Note_reprise(const Noeud* n)
{
  ++nb_reprises;
  if (std::find(noeuds_repris.begin(), noeuds_repris.end(), n) == noeuds_repris.end())
    noeuds_repris.push_back(n);
  if (std::find(repris_increment.begin(), repris_increment.end(), n) == repris_increment.end())
    repris_increment.push_back(n);
}

void LesContacts::Signale_noeuds_repris() const
{
  if (repris_increment.empty())
    return;
  std::cout << "\n *** contact : l'increment est refait sans fin, les noeuds esclaves suivants sont repris a chaque"
            << " passe apres avoir ete relaches ou laisses a l'interieur du maitre :";
  for (const Noeud* n : repris_increment)
    std::cout << "\n   noeud " << n->Num_noeud() << " du maillage " << n->Num_Mail() << " ("
              << noms_maillages(n->Num_Mail()) << "), position " << *n->Coord2();
  std::cout << std::endl;
}

bool LesContacts::Nouveau_dans_iterations()
{
  tempsContact.Mise_en_route_du_comptage();
  const int niveau = Permet_affichage();
  const bool resultat = Recherche_noeuds_internes(niveau, false);
  if (resultat)
  {
    Fin_des_relachements();
    Synchronise();
    if (niveau > 2)
      std::cout << "\n contact: noeud(s) esclave(s) entre(s) dans le maitre pendant les iterations, "
                << liste_contacts.size() << " elem contact ";
  }
  tempsContact.Arret_du_comptage();
  return resultat;
}

bool LesContacts::DefElemCont(double d)
{
  tempsContact.Mise_en_route_du_comptage();
  bool resultat = false;
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n -- LesContacts::Def Elem Cont, initialement " << liste_contacts.size() << " elem contact ";
  contacts_nouveaux.clear();
  contacts_effaces.clear();
  ElContact::Change_dep_max(2. * d);
  const double D = std::abs(ParaAlgoControle::EnVigueur().DistanceMaxiAuPtProjete());
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (Front& f : fronts_maitres(i)(z)) f.Boite_encombrement_frontiere(TEMPS_t, 2. * d);
  Construction_grilles(false, D);
  const int nz = Nb_zones();
  for (int k = 1; k <= nb_maillages_esclaves; ++k)
    for (int z = 1; z <= std::min(nz, noeuds_esclaves(k).Taille()); ++z)
    {
      const Tableau<Noeud*>& tn = noeuds_esclaves(k)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        *num_noeud_courant = tn(m)->Num_noeud();
        *num_element_courant = 0;
        if (Recherche_noeud(tn(m), z, code_collage(k)(z)(m), true, d, D, niveau))
          resultat = true;
      }
    }
  // only the starting geometry is refused: later, a node released from a face that left it
  // (an outer edge, a face crushed) may pass into a master element
  if (Recherche_noeuds_internes(niveau, premiere_recherche))
    resultat = true;
  premiere_recherche = false;
  Fin_des_relachements();
  Synchronise();
  if (niveau > 2)
  {
    std::cout << "\n"
              << "            apres Def Elem Cont: " << liste_contacts.size() << " elem contact ";
    if (!contacts_nouveaux.empty())
      std::cout << ", " << contacts_nouveaux.size() << " nouveau(x) ";
    if (!contacts_effaces.empty())
      std::cout << ", " << contacts_effaces.size() << " effacement(s) ";
    std::cout << std::flush;
  }
  tempsContact.Arret_du_comptage();
  return resultat;
}

bool LesContacts::Nouveau(double d)
{
  tempsContact.Mise_en_route_du_comptage();
  const int niveau = Permet_affichage();
  bool resultat = false;
  noeuds_repris.clear();
  const std::size_t nb_nouveaux_debut = contacts_nouveaux.size();
  if (niveau > 3)
    std::cout << "\n"
              << " -- LesContacts::Nouveau:   temps= " << ParaGlob::Variables_de_temps()->TempsCourant();
  const int nz = Nb_zones();
  if (niveau > 4)
  {
    std::cout << "\n"
              << "   >> bilan des noeud(s) actuellement en contact: ";
    int nb_en_contact = 0;
    for (int k = 1; k <= nb_maillages_esclaves; ++k)
      for (int z = 1; z <= std::min(nz, noeuds_esclaves(k).Taille()); ++z)
        for (int m = 1; m <= noeuds_esclaves(k)(z).Taille(); ++m)
        {
          Noeud* X = noeuds_esclaves(k)(z)(m);
          *num_noeud_courant = X->Num_noeud();
          *num_element_courant = 0;
          const bool en_contact = Liste_du_noeud(X) != nullptr;
          if (en_contact)
            nb_en_contact++;
          if (Permet_affichage(&grandeurs_courantes) > 5)
          {
            std::cout << "\n     noeud  " << X->Num_noeud() << " du maillage " << X->Num_Mail()
                      << " coord2= " << *X->Coord2();
            if (en_contact)
            {
              std::cout << "\n       --> noeud actuellement en contact ";
              if (code_collage(k)(z)(m) != 0)
                std::cout << " collant ";
            }
            else
              std::cout << "\n       --> noeud actuellement pas en contact ";
            std::cout << std::flush;
          }
        }
    std::cout << "\n"
              << "   ->> bilan : " << nb_en_contact << " noeud(s) actuellement en contact: ";
    std::cout << "\n"
              << "    >> liste des Elcontact au debut de LesContacts::Nouveau: (fct du niveau de commentaire des "
                 "elcontact): ";
    for (const ElContact& e : liste_contacts) e.Affiche(2);
    std::cout << "    fin liste ";
    std::cout << "\n"
              << "   ->> bilan : " << liste_contacts.size() << " element(s) de contact: ";
  }
  Mise_a_jour_boite_encombrement_element_contenant_front();
  ElContact::Change_dep_max(3. * d);
  // inactive elements that are not glued: reactivated, or erased
  for (Iter it = liste_contacts.begin(); it != liste_contacts.end();)
  {
    if (it->Actif() != 0 || it->Collant())
    {
      ++it;
      continue;
    }
    *num_noeud_courant = it->Const_Esclave()->Num_noeud();
    *num_element_courant = it->Elfront()->PtEI()->Num_elt_const();
    if (it->Contact(true) && Reprise_admise(*it))
    {
      // an element taken again is a change: the increment is computed with it
      it->Met_actif();
      resultat = true;
      if (Permet_affichage(&grandeurs_courantes) > 3)
      {
        std::cout << "\n    reactivation (dans LesContacts::Nouveau) contact: ";
        it->Affiche(1);
        std::cout << std::endl;
      }
      ++it;
    }
    else
    {
      if (Permet_affichage(&grandeurs_courantes) > 3)
      {
        std::cout << "\n    effacement contact (dans LesContacts::Nouveau): ";
        it->Affiche(1);
        std::cout << std::endl;
      }
      it = Efface(it, " LesContacts::Nouveau(.. \n");
    }
  }
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (Front& f : fronts_maitres(i)(z)) f.Boite_encombrement_frontiere(TEMPS_tdt, d);
  Construction_grilles(true, 3. * d);
  for (int k = 1; k <= nb_maillages_esclaves; ++k)
    for (int z = 1; z <= std::min(nz, noeuds_esclaves(k).Taille()); ++z)
    {
      const Tableau<Noeud*>& tn = noeuds_esclaves(k)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        if (code_collage(k)(z)(m) != 0)
          continue;
        *num_noeud_courant = tn(m)->Num_noeud();
        *num_element_courant = 0;
        const int niv = Permet_affichage(&grandeurs_courantes);
        if (niv > 6)
          std::cout << "\n    "
                    << " (re) examen eventuel : contact du noeud  " << tn(m)->Num_noeud() << " du maillage "
                    << tn(m)->Num_Mail() << " coord2= " << *tn(m)->Coord2();
        // a node already carried by an element of the zone gets no second one: its passing
        // to a neighbouring boundary is the following's job
        bool porte = false;
        if (const std::list<Iter>* liste = Liste_du_noeud(tn(m)))
          for (const Iter& it : *liste)
            porte = porte || it->Const_Num_zone_contact() == z;
        if (porte)
          continue;
        if (Recherche_noeud(tn(m), z, 0, false, d, 0., niv))
          resultat = true;
      }
    }
  Fin_des_relachements();
  Synchronise();
  if (niveau > 3)
  {
    std::cout << "\n   "
              << " en fin de  LesContacts::Nouveau: bilan: " << liste_contacts.size() << " elem(s) contact ";
    if (!contacts_nouveaux.empty())
      std::cout << ", " << (contacts_nouveaux.size() - nb_nouveaux_debut) << " nouveau(x) ";
    if (!contacts_effaces.empty())
      std::cout << ", " << contacts_effaces.size() << " effactement(s) ";
  }
  if (niveau > 4)
  {
    std::cout << "\n"
              << " liste des Elcontact a la fin de LesContacts::Nouveau: (fct du niveau de commentaire des elcontact): ";
    for (const ElContact& e : liste_contacts) e.Affiche(2);
    std::cout << " fin liste ";
  }
  if (niveau > 3)
    std::cout << "\n    "
              << " <== fin LesContacts::Nouveau ";
  tempsContact.Arret_du_comptage();
  return resultat;
}
