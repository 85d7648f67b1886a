// The manager during the increments: following, erasure and release of the contact
// elements, commit and restore, linear conditions and reactions.

#include <algorithm>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/Vecteur.h"
#include "nodes/Condilineaire.h"
#include "nodes/Noeud.h"
#include "Resolin/Nb_assemb.h"

namespace {

// Whether the foot of E's node on its face, sunk into the master by the accuracy of a point
// on the face, lies in no master element of the face or of its neighbours: the node stands
// beside the master, past the outer edge of its face.
bool Hors_du_maitre(const ElContact& E)
{
  const Coordonnee& N = E.Normale_actuelle();
  const Coordonnee& X = *E.Const_Esclave()->Coord2();
  if (N.Dimension() != X.Dimension())
    return false;
  // the node's foot on the face, sunk by the accuracy of a point on it
  Front* F = E.Elfront();
  const double p = ParaAlgoControle::EnVigueur().Precision_pt_sur_front(F->Eleme()->MaxDiagonale_tdt());
  Coordonnee P = X;
  P -= (E.Gaptdt() + p) * N;
  if (F->PtEI()->Interne_tdt(P, nullptr) != 0)
    return false;
  if (const Tableau<Front*>* voisins = F->TabMitoyen())
    for (int i = 1; i <= voisins->Taille(); i++)
      if ((*voisins)(i)->PtEI()->Interne_tdt(P, nullptr) != 0)
        return false;
  return true;
}

}  // namespace

bool LesContacts::Actualisation(int choix)
{
  tempsContact.Mise_en_route_du_comptage();
  bool change = false;
  // an element on a new boundary couples other nodes than those the storage was sized for
  bool couplages_nouveaux = false;
  const int niveau = Permet_affichage();
  if (niveau > 4)
  {
    std::cout << "\n -- LesContacts::Actualisation: choix: " << choix;
    std::cout << "\n liste des Elcontact avant actualisation (fct du niveau de commentaire des elcontact): ";
    for (const ElContact& e : liste_contacts) e.Affiche(2);
    std::cout << " fin liste ";
  }
  for (Iter it = liste_contacts.begin(); it != liste_contacts.end(); ++it)
  {
    ElContact& E = *it;
    if (E.Actif() == 0)
      continue;
    const int r = E.Actualisation(choix == 0);
    couplages_nouveaux = couplages_nouveaux || r == 2;
    ElContact* D = r == 2 ? Element_contact_deja_present(it) : nullptr;
    const bool perdu = r == 0 || (r < 0 && choix == 0 && !E.Collant());
    if (perdu)
    {
      // a node released while it still presses on the master leaves a force out of the balance
      if (niveau > 0 && E.Appuie())
      {
        std::cout << "\n *** attention, le noeud esclave " << E.Const_Esclave()->Num_noeud() << " du maillage "
                  << E.Const_Esclave()->Num_Mail() << " perd son contact alors qu'il appuie encore sur la frontiere "
                  << "maitre (gap= " << E.Gaptdt() << ", force= " << E.Force_contact()
                  << "): il est sorti de la face ";
        E.Affiche(1);
      }
      if (niveau > 2)
      {
        std::cout << "\n"
                  << "  inactivation contact (les_contacts) pour cause de perte de contact:";
        if (niveau > 4)
          std::cout << " test= " << r;
        E.Affiche(1);
      }
      // a tied node that pulls as it leaves its face is released as it pulled
      const int type = ElContact::Recup_et_mise_a_jour_type_contact();
      if ((type == 1 || type == 3) && !E.Appuie() && relaches_hors_marge.count(E.Const_Esclave()) == 0)
        noeuds_relaches[E.Const_Esclave()] = {E.Elfront()->PtEI(), E.Elfront()->Num_frontiere()};
      E.Met_Inactif();
      change = true;
    }
    else if (D != nullptr && D->Actif() != 0)
    {
      if (niveau > 2)
      {
        std::cout << "\n"
                  << "inactivation contact apres chgt de frontiere (les_contacts) pour cause de duplication:";
        E.Affiche(1);
      }
      E.Met_Inactif();
      change = true;
    }
    else if (D == nullptr && niveau > 6)
    {
      std::cout << "\n"
                << " contact maintenu: ";
      E.Affiche(1);
    }
    // another element of the same slave node may take over
    if (E.Actif() == 0)
    {
      std::list<Iter>* liste = Liste_du_noeud(E.Const_Esclave());
      if (liste != nullptr)
        for (const Iter& c : *liste)
        {
          if (c == it || c->Actif() != 0 || Relache(c->Const_Esclave()))
            continue;
          c->Met_actif();
          const int r2 = c->Actualisation();
          ElContact* D2 = r2 == 2 ? Element_contact_deja_present(it) : nullptr;
          if (D2 != nullptr || r2 <= 0)
          {
            c->Met_Inactif();
            if (c->Permet_affichage() > 2)
              std::cout << " ===>> inactivation car element doublon ";
          }
          else if (niveau > 2)
          {
            std::cout << "\n"
                      << "reactivation contact :";
            c->Affiche(1);
          }
        }
      Note_perte(E.Const_Esclave());
    }
  }
  if (niveau > 4)
  {
    std::cout << "\n"
              << " liste des Elcontact apres actualisation (fct du niveau de commentaire des elcontact): ";
    for (const ElContact& e : liste_contacts) e.Affiche(2);
    std::cout << " fin liste ";
    Calcul_Nb_contact_actif();
    std::cout << "\n"
              << " nb_contact_actif= " << nb_contact_actif << std::endl;
  }
  if (!change && couplages_nouveaux && Hors_stockage())
  {
    if (niveau > 2)
      std::cout << "\n contact: nouvelle frontiere hors du stockage de la matrice, le stockage est revu ";
    change = true;
  }
  tempsContact.Arret_du_comptage();
  return change;
}

bool LesContacts::Noeud_hors_de_sa_face() const
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  for (const ElContact& E : liste_contacts)
  {
    if (E.Actif() == 0 || E.Point_intersection().Dimension() == 0)
      continue;
    Coordonnee dX = *E.Const_Esclave()->Coord2();
    dX -= E.Point_intersection();
    if (dX.Norme() > pa.Precision_pt_sur_front(E.Elfront()->Eleme()->MaxDiagonale_tdt()))
      return true;
  }
  return false;
}

bool LesContacts::SuppressionDefinitiveElemInactif()
{
  tempsContact.Mise_en_route_du_comptage();
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n"
              << " -- LesContacts::SuppressionDefinitiveElemInactif: ";
  int nb = 0;
  for (Iter it = liste_contacts.begin(); it != liste_contacts.end();)
  {
    if (it->Actif() != 0)
      ++it;
    else if (it->Collant())
    {
      it->Met_actif();
      ++it;
    }
    else
    {
      if (niveau > 3)
      {
        std::cout << "\neffacement contact:";
        it->Affiche(1);
      }
      it = Efface(it, " LesContacts::SuppressionDefinitiveElemInactif(.. \n");
      nb++;
    }
  }
  Synchronise();
  if (niveau > 2 && nb > 0)
    std::cout << "\n"
              << " sup: " << nb << " effacement(s) definitif(s) de contact ";
  if (niveau > 6 && nb == 0)
    std::cout << " aucun effacement ";
  tempsContact.Arret_du_comptage();
  return nb > 0;
}

bool LesContacts::RelachementNoeudcolle() { return Relachement_fin_de_pas(-1.); }

bool LesContacts::Relachement_fin_de_pas(double deplacement)
{
  tempsContact.Mise_en_route_du_comptage();
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n"
              << " -- LesContacts::RelachementNoeudcolle(): ";
  bool relache = false;
  const int type = ElContact::Recup_et_mise_a_jour_type_contact();
  const bool cinematique = type == 1 || type == 3;
  // the gap the next step may close: the node and its face each move by at most deplacement
  const double garde = cinematique ? -1. : 2. * deplacement;
  for (ElContact& E : liste_contacts)
    if (E.Actif() != 0 && !E.Collant() && !(E.Gaptdt() >= 0. && E.Gaptdt() <= garde && Hors_du_maitre(E)) &&
        E.Decol())
    {
      // a tied node whose reaction pulls: free until it penetrates a face again
      if (cinematique)
        noeuds_relaches[E.Const_Esclave()] = {E.Elfront()->PtEI(), E.Elfront()->Num_frontiere()};
      // one made in the search band that the node never reached did not come off: said
      // only at a higher level (a node about the band gets one at each step)
      if (niveau > (E.A_appuye() ? 2 : 5))
      {
        std::cout << "\n"
                  << (E.A_appuye() ? "inactivation (relachement) pour cause de decollement du contact"
                                   : "inactivation d'un element de contact qui n'a pas appuye");
        E.Affiche(1);
        std::cout << std::endl;
      }
      E.Met_Inactif();
      Note_perte(E.Const_Esclave());
      relache = true;
    }
  if (!relache && niveau > 6)
    std::cout << " aucun noeud relache ";
  tempsContact.Arret_du_comptage();
  return relache;
}

bool LesContacts::Relachement_hors_marge()
{
  const int niveau = Permet_affichage();
  bool relache = false;
  for (ElContact& E : liste_contacts)
    if (E.Actif() != 0 && !E.Collant() && E.Au_dela_de_sa_marge())
    {
      // a neighbour that takes the node within its margin keeps it in contact
      if (E.Actualisation(true) == 2 && !E.Au_dela_de_sa_marge())
      {
        relache = true;
        continue;
      }
      if (niveau > 0 && E.Appuie())
      {
        std::cout << "\n *** attention, le noeud esclave " << E.Const_Esclave()->Num_noeud() << " du maillage "
                  << E.Const_Esclave()->Num_Mail() << " perd son contact alors qu'il appuie encore sur la frontiere "
                  << "maitre (gap= " << E.Gaptdt() << ", force= " << E.Force_contact()
                  << "): il est sorti de la face ";
        E.Affiche(1);
      }
      // (a penalty element, which holds no node onto the face, takes it back on the face's
      // plane as it comes back, at a depth its factor can bear)
      const int type = ElContact::Recup_et_mise_a_jour_type_contact();
      if (type == 1 || type == 3)
        relaches_hors_marge[E.Const_Esclave()] = {E.Elfront()->PtEI(), E.Elfront()->Num_frontiere()};
      E.Met_Inactif();
      Note_perte(E.Const_Esclave());
      relache = true;
    }
  return relache;
}

bool LesContacts::Relachement_sans_force()
{
  if (separes_sans_force.empty())
    return false;
  const int niveau = Permet_affichage();
  std::vector<bool> retire(static_cast<std::size_t>(reactions_contact.Taille()) + 1, false);
  for (const auto& p : separes_sans_force)
  {
    ElContact& E = *p.first;
    if (E.Actif() == 0)
      continue;
    if (niveau > 2)
    {
      std::cout << "\n inactivation (relachement) d'un element sans force, le gap ouvert (" << E.Gaptdt() << ") ";
      E.Affiche(1);
      std::cout << std::endl;
    }
    // free until it penetrates a face again: on the face, or off it, the search leaves it
    noeuds_relaches[E.Const_Esclave()] = {E.Elfront()->PtEI(), E.Elfront()->Num_frontiere()};
    E.Met_Inactif();
    Note_perte(E.Const_Esclave());
    if (p.second >= 1 && p.second <= reactions_contact.Taille())
      retire[static_cast<std::size_t>(p.second)] = true;
  }
  separes_sans_force.clear();
  int n = 0;
  for (int i = 1; i <= reactions_contact.Taille(); ++i)
    if (!retire[static_cast<std::size_t>(i)])
      reactions_contact(++n) = reactions_contact(i);
  reactions_contact.Change_taille(n);
  return true;
}

void LesContacts::TdtversT()
{
  for (ElContact& e : liste_contacts) e.TdtversT();
  reactions_contact_t = reactions_contact;
  noeuds_relaches_t = noeuds_relaches;
  relaches_hors_marge_t = relaches_hors_marge;
  noeuds_repris.clear();
  repris_increment.clear();
  perdus_increment.clear();
  contacts_nouveaux.clear();
  contacts_effaces.clear();
}

void LesContacts::TversTdt()
{
  // the creations of the increment are undone
  for (const Iter& it : contacts_nouveaux)
  {
    std::list<Iter>* l = Liste_du_noeud(it->Const_Esclave());
    if (l == nullptr)
    {
      std::cout << "\n"
                << "*** Erreur : on ne trouve pas la liste d'element en contact avec le noeud esclave "
                << it->Const_Esclave()->Num_noeud() << " du maillage " << it->Const_Esclave()->Num_Mail()
                << " la suite n'est pas possible "
                << " LesContacts::TversTdt(.. \n";
      Sortie(1);
    }
    l->remove(it);
    if (l->empty())
      tesN_encontact(it->Const_Esclave()->Num_Mail()).erase(const_cast<Noeud*>(it->Const_Esclave()));
    liste_contacts.erase(it);
  }
  // then the erasures, the most recent first
  for (const ElContact& c : contacts_effaces)
  {
    const Noeud* n = c.Const_Esclave();
    const bool present = Element_contact_deja_present(c) != nullptr;
    if (n->Num_Mail() < 1 || n->Num_Mail() > tesN_encontact.Taille())
    {
      std::cout << "\n"
                << "\n*** Erreur : on ne trouve pas la liste d'element en contact avec le noeud esclave "
                << n->Num_noeud() << " du maillage " << n->Num_Mail() << " la suite n'est pas possible "
                << " LesContacts::TversTdt(.. \n";
      Sortie(1);
    }
    if (!present)
    {
      liste_contacts.push_front(c);
      tesN_encontact(n->Num_Mail())[const_cast<Noeud*>(n)].push_front(liste_contacts.begin());
    }
  }
  contacts_nouveaux.clear();
  contacts_effaces.clear();
  // the elements, active or not, and the nodes released, as they were at t
  for (ElContact& e : liste_contacts) e.TversTdt();
  noeuds_relaches = noeuds_relaches_t;
  relaches_hors_marge = relaches_hors_marge_t;
  noeuds_repris.clear();
  repris_increment.clear();
  perdus_increment.clear();
  Synchronise();
  Calcul_Nb_contact_actif();
  if (ParaGlob::NiveauImpression() > 4 || Permet_affichage() > 4)
    std::cout << "\n"
              << "\n >> LesContacts::TversTdt : nb contact actif = " << nb_contact_actif << std::endl;
}

void LesContacts::TversTdt_passe_non_validee()
{
  TversTdt();
  for (ElContact& e : liste_contacts) e.Retour_etat_garde();
}

std::list<Condilineaire>& LesContacts::ConditionLin(const Nb_assemb& cas)
{
  tempsContact.Mise_en_route_du_comptage();
  Calcul_Nb_contact_actif();
  // marks of conditions not yet taken off: fixed twice, the unknown would stay fixed
  Retire_marques();
  conditions_lineaires.clear();
  // the conditions fix the slave's unknown they eliminate for these types only
  const int type = ElContact::Recup_et_mise_a_jour_type_contact();
  conditions_marquees = (type == 1 || type == 3);
  const bool axi = ParaGlob::AxiSymetrie();
  for (ElContact& e : liste_contacts)
    if (e.Actif() != 0)
    {
      if (!e.Collant())
      {
        Refuse_esclave_tenu_en_contact(e, axi, type);
        conditions_lineaires.push_front(e.ConditionLi(cas.n));
        continue;
      }
      // a glued node is tied to the face in each direction that no support holds
      Noeud* S = e.Esclave();
      const int d = axi ? S->Coord2()->Dimension() - 1 : S->Coord2()->Dimension();
      for (int k = 1; k <= d; ++k)
        if (!S->Ddl_fixe(static_cast<Enum_ddl>(X1 + k - 1)))
          conditions_lineaires.push_front(e.ConditionLi(cas.n, k));
    }
  tempsContact.Arret_du_comptage();
  return conditions_lineaires;
}

void LesContacts::Refuse_esclave_tenu_en_contact(const ElContact& e, bool axi, int type)
{
  const Noeud* S = const_cast<ElContact&>(e).Esclave();
  const int d = axi ? S->Coord2()->Dimension() - 1 : S->Coord2()->Dimension();
  for (int k = 1; k <= d; ++k)
    if (!S->Ddl_fixe(static_cast<Enum_ddl>(X1 + k - 1)))
      return;
  // the supports hold the node in every direction now (a window of TEMPS_MINI / TEMPS_MAXI
  // started during the run: held at every time, the data were refused before the start)
  const int z = e.Const_Num_zone_contact();
  const int m = S->Num_Mail();
  std::cout << "\n *** erreur: zone de contact " << z << " : le noeud esclave " << S->Num_noeud() << " du maillage "
            << (m >= 1 && m <= noms_maillages.Taille() ? noms_maillages(m) : std::to_string(m))
            << " est en contact au temps " << ParaGlob::Variables_de_temps()->TempsCourant()
            << " alors que les blocages y tiennent toutes ses positions (";
  for (int k = 1; k <= d; ++k) std::cout << (k > 1 ? " " : "") << "U" << static_cast<char>('X' + k - 1);
  std::cout << ") : avec CONTACT_TYPE " << type << " (conditions lineaires) la condition de contact d'un noeud "
            << "esclave elimine une de ses positions, il n'en reste aucune ; liberez une direction de ce noeud "
            << "pendant le contact (TEMPS_MINI / TEMPS_MAXI des blocages), ou prenez CONTACT_TYPE 2 (penalisation)";
  Affiche_origine_zone(z);
  std::cout << std::endl;
  Marque_arret_dans_l_increment();
  tempsContact.Arret_du_comptage();
  Sortie(1);
}

void LesContacts::EffMarque()
{
  tempsContact.Mise_en_route_du_comptage();
  Retire_marques();
  tempsContact.Arret_du_comptage();
}

void LesContacts::Retire_marques()
{
  // once per marking: a penalty contact fixed nothing, and a second call (the passes of an
  // increment end with one each) would take a free unknown below free, SOUSLIBRE in the
  // records, a drift that a restart, which frees every unknown, does not repeat
  if (conditions_marquees)
    for (const Condilineaire& c : conditions_lineaires)
      if (c.Tab_Enum().Taille() > 0 && c.Noe() != nullptr)
        c.Noe()->Change_fixe(c.Tab_Enum()(1), false);
  conditions_marquees = false;
}

void LesContacts::CalculReaction(Vecteur& residu, bool& decol, const Nb_assemb& cas, bool affiche)
{
  tempsContact.Mise_en_route_du_comptage();
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n"
              << " -- LesContacts::CalculReaction: \n";
  const int n = cas.n;
  const int type = ElContact::Recup_et_mise_a_jour_type_contact();
  reactions_contact.Change_taille(Calcul_Nb_contact_actif());
  separes_sans_force.clear();
  decol = false;
  const bool axi = ParaGlob::AxiSymetrie();
  int k = 0;
  for (ElContact& E : liste_contacts)
  {
    if (E.Actif() == 0)
      continue;
    ++k;
    Noeud* S = E.Esclave();
    const int p = S->Pointeur_assemblage(X1, n);
    if (p == -1)
    {
      std::cout << "\n"
                << "Erreur : ddl X1 "
                << " inexistant  pour le cas de charge " << n << std::endl
                << " LesContacts::CalculReaction( (1)\n";
      tempsContact.Arret_du_comptage();
      Sortie(1);
    }
    const int d = S->Coord0().Dimension();
    const int dp = axi ? d - 1 : d;
    Coordonnee R(d);
    for (int c = 1; c <= dp; ++c) R(c) = -residu(p + c - 1);
    const bool cinematique = type == 1 || type == 3;
    if (cinematique)
    {
      // R also holds the reactions of the supports of S: the directions they hold are left
      // out (a direction a contact condition eliminates is marked fixed, but free)
      bool libre[3] = {false, false, false};
      for (int c = 1; c <= dp && c <= 3; ++c)
      {
        const Enum_ddl e = static_cast<Enum_ddl>(X1 + c - 1);
        libre[c - 1] = !S->Ddl_fixe(e);
        if (!libre[c - 1])
          for (const Condilineaire& cl : conditions_lineaires)
            if (cl.Noe() == S && cl.Tab_Enum().Taille() > 0 && cl.Tab_Enum()(1) == e)
            {
              libre[c - 1] = true;
              break;
            }
      }
      try
      {
        E.Force_par_conditions(R, libre);
      }
      catch (ErrInverseSinguliere&)
      {
        // a master face crushed flat: the try fails, no reaction of this state is kept
        reactions_contact.Change_taille(0);
        tempsContact.Arret_du_comptage();
        throw;
      }
    }
    if (niveau > 5)
    {
      if (cinematique)
        std::cout << "\n LesContacts::CalculReaction >> Details: residu totale = contact + CL + F_int (noeud:"
                  << S->Num_noeud() << " maillage:" << S->Num_Mail() << ")\nR=" << R << " gapTDT= " << E.Gaptdt()
                  << "\n dont F_contact= " << E.Force_contact();
      else if (type == 2 || type == 4 || type == 41 || type == 42)
      {
        std::cout << "\n LesContacts::CalculReaction >> Details: F_contact  (noeud:" << S->Num_noeud()
                  << " maillage:" << S->Num_Mail() << ")\nForce= " << E.Force_contact() << " gapTDT= " << E.Gaptdt();
      }
      else
      {
        std::cout << "\n *** erreur, cas de type de contact= " << type << " pas encore pris en compte ";
        tempsContact.Arret_du_comptage();
        Sortie(1);
      }
      std::cout << "\n noeud: coor_tdt: " << *S->Coord2() << "\n delta: " << (*S->Coord2() - S->Coord1());
      if (!cinematique && niveau > 7)
        E.Affiche(0);
    }
    // an element that exerts nothing leaves the equilibrium as it is when released; a glued
    // one is never released
    if (!E.Collant() && E.Decol())
    {
      if (E.Force_appliquee())
        decol = true;
      else if (type == 2)
        separes_sans_force.emplace_back(&E, k);
    }
    const Tableau<Noeud*>& M = E.Elfront()->Eleme()->TabNoeud();
    const int m = M.Taille();
    if (cinematique)
      for (int j = 1; j <= m; ++j)
        if (M(j)->Pointeur_assemblage(X1, n) == -1)
        {
          std::cout << "\n"
                    << "Erreur : ddl X1 "
                    << " inexistant  pour le cas de charge " << n << std::endl
                    << " LesContacts::CalculReaction( (2)\n";
          tempsContact.Arret_du_comptage();
          Sortie(1);
        }
    reactions_contact(k) = ReactCont(S, E.Force_exercee(), M, E.TabForce_cont());
  }
  Forces_contact_maxi(affiche);
  Gap_contact_maxi(affiche);
  tempsContact.Arret_du_comptage();
}

void LesContacts::Ajoute_forces_aux_positions_tenues(Vecteur& residu, const Nb_assemb& cas)
{
  valeurs_tenues.clear();
  const int n = cas.n;
  const int type = ElContact::Recup_et_mise_a_jour_type_contact();
  const bool cinematique = type == 1 || type == 3;
  const bool axi = ParaGlob::AxiSymetrie();
  // a direction that a contact condition eliminates is marked fixed, but is free
  auto tenue = [this](const Noeud* noe, Enum_ddl e) {
    if (!noe->Ddl_fixe(e))
      return false;
    for (const Condilineaire& cl : conditions_lineaires)
      if (cl.Noe() == noe && cl.Tab_Enum().Taille() > 0 && cl.Tab_Enum()(1) == e)
        return false;
    return true;
  };
  auto ajoute = [&](Noeud* noe, const Coordonnee& force) {
    const int d = noe->Coord0().Dimension();
    const int dp = std::min(axi ? d - 1 : d, force.Dimension());
    for (int c = 1; c <= dp; ++c)
    {
      if (!tenue(noe, static_cast<Enum_ddl>(X1 + c - 1)))
        continue;
      // the case numbers the positions, or the velocities or accelerations that stand for them
      int p = -1;
      for (Enum_ddl f : {X1, V1, GAMMA1})
        if (p == -1)
          p = noe->Pointeur_assemblage(static_cast<Enum_ddl>(f + c - 1), n);
      if (p == -1)
        continue;
      valeurs_tenues.emplace_back(p, residu(p));
      residu(p) += force(c);
    }
  };
  for (ElContact& E : liste_contacts)
  {
    if (E.Actif() == 0)
      continue;
    const int cs = E.Cas_solide();
    // a penalty element assembles its forces on the nodes with a free position; the
    // conditions give theirs only through the change of frame, which comes after the
    // reactions, to the slave's held directions as to the masters'
    const bool esclave = cinematique || cs == 2 || cs == 3;
    const bool maitres = cinematique || cs == 1 || cs == 3;
    if (esclave)
      ajoute(E.Esclave(), E.Force_exercee());
    if (maitres)
    {
      const Tableau<Noeud*>& noeuds = E.Const_TabNoeud();
      const Tableau<Coordonnee>& forces = E.TabForce_cont();
      for (int r = 1; r <= forces.Taille() && r + 1 <= noeuds.Taille(); ++r)
        ajoute(noeuds(r + 1), forces(r));
    }
  }
}

void LesContacts::Retire_forces_aux_positions_tenues(Vecteur& residu)
{
  // backwards, so that a position met twice gets back its first value
  for (auto it = valeurs_tenues.rbegin(); it != valeurs_tenues.rend(); ++it)
    residu(it->first) = it->second;
  valeurs_tenues.clear();
}

double LesContacts::Pas_de_temps_ideal() const
{
  double p = ConstMath::tresgrand;
  for (const ElContact& e : liste_contacts)
  {
    const double q = e.Pas_de_temps_ideal();
    if (q != 0. && q < p)
      p = q;
  }
  return p == ConstMath::tresgrand ? 0. : p;
}

void LesContacts::Liste_noeuds_position_changer(std::list<Noeud*>& l)
{
  tempsContact.Mise_en_route_du_comptage();
  l.clear();
  if (ElContact::Recup_et_mise_a_jour_type_contact() == 4)
  {
    if (Permet_affichage() > 6)
      std::cout << "\n -- LesContacts::Liste_noeuds_position_changer: ";
    for (ElContact& e : liste_contacts)
      if (e.Actif() != 0)
        l.push_back(e.Esclave());
  }
  tempsContact.Arret_du_comptage();
}

bool LesContacts::Maitres_avec_deplacement_imposer() const
{
  const int dim = ParaGlob::Dimension();
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (const Front& f : fronts_maitres(i)(z))
      {
        const Tableau<Noeud*>& tn = f.Eleme_const()->TabNoeud_const();
        for (int k = 1; k <= tn.Taille(); ++k)
          for (int c = 0; c < dim; ++c)
            if (!tn(k)->Ddl_fixe(Enum_ddl(X1 + c)))
              return false;
      }
  return true;
}

int LesContacts::Recup_ref(ElContact& e) const
{
  for (int i = 1; i <= fronts_maitres.Taille(); ++i)
    for (int j = 1; j <= std::min(Nb_zones(), fronts_maitres(i).Taille()); ++j)
    {
      bool front_trouve = false;
      for (const Front& f : fronts_maitres(i)(j))
        if (f == *e.Elfront())
        {
          front_trouve = true;
          break;
        }
      if (!front_trouve)
        continue;
      for (int k = 1; k <= noeuds_esclaves.Taille(); ++k)
        if (j <= noeuds_esclaves(k).Taille())
          for (int m = 1; m <= noeuds_esclaves(k)(j).Taille(); ++m)
            if (noeuds_esclaves(k)(j)(m) == e.Esclave())
              return j;
    }
  return 0;
}
