// Restart records of the contact: the contact elements with their state at t, the slave
// nodes released at t, and the contact CPU time. The zones come from the command file and are initialised before.

#include <algorithm>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/Enum_type_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

namespace
{
// A boundary is named by four values: mesh, element, geometric type and rank in that element. The
// reader takes them back in this order, so both functions must change together. The separators
// before and after them are left to the caller.
void Ecrit_front(std::ostream& sort, const Front& f)
{
  Front& g = const_cast<Front&>(f);
  sort << g.NumMail() << " " << g.PtEI()->Num_elt_const() << " " << g.Eleme()->Type_geom_front() << " "
       << g.Num_frontiere();
}

// Callers carry on as if the value were good once this returns, so it relies on Sortie(1) ending
// the run. Lit_entier, for one, has no other way out for a refused number.
[[noreturn]] void Reprise_abimee(const std::string& quoi)
{
  std::cout << "\n erreur dans la lecture des contacts, " << quoi << "\n LesContacts::Lec_base_info_LesContacts(i..."
            << std::endl;
  Sortie(1);
}

// An integer of the record within [mini, maxi].
int Lit_entier(std::istream& ent, int mini, int maxi, const char* quoi)
{
  // Read as a long so that the bounds are tested before narrowing to int. A word that is not a
  // number fails the stream and leaves 0 here, which is why the stream is tested as well as the
  // range.
  long n = 0;
  ent >> n;
  if (!ent || n < mini || n > maxi)
    Reprise_abimee(std::string("la valeur lue pour ") + quoi + " (" + std::to_string(n) + ") n'est pas acceptable");
  return static_cast<int>(n);
}

// The boundary element nf of e of kind g; null for another kind.
ElFrontiere* Frontiere_de(Element& e, Enum_type_geom g, int nf)
{
  // Only the kind is checked here, nf goes through as read. Callers have to test for null before
  // building a Front on the result.
  switch (g)
  {
    case POINT_G: return e.Frontiere_points(nf, true);
    case LIGNE: return e.Frontiere_lineique(nf, true);
    case SURFACE: return e.Frontiere_surfacique(nf, true);
    default: return nullptr;
  }
}
}  // namespace

// Writes in the order the reader expects: count, elements, released nodes, timer, reactions. The
// words between the numbers are markers the reader tests or skips by, so they are part of the
// format. Released nodes come from the tables at t, not from the working ones.
void LesContacts::Ecri_base_info_LesContacts(std::ostream& sort) const
{
  sort << "\n LesContacts: taille " << liste_contacts.size() << "  ";
  for (const ElContact& e : liste_contacts)
  {
    const Noeud* S = e.Const_Esclave();
    sort << "\nN_es " << S->Num_Mail() << " " << S->Num_noeud();
    sort << " El ";
    Ecrit_front(sort, *e.Elfront());
    sort << " El_0 ";
    // Without an initial boundary the current one is written twice, so each element has the same
    // number of fields and the reader needs no special case.
    Ecrit_front(sort, e.Elfront_initiale() != nullptr ? *e.Elfront_initiale() : *e.Elfront());
    e.Ecri_base_info_ElContact(sort);
  }
  // a released node is taken again only once it penetrates a face, one released off an
  // outer edge only inside a master element: without them a restart would take back at once
  // a node the run it continues keeps free
  auto ecrit_relaches = [&sort](const char* titre, const std::map<const Noeud*, std::pair<const Element*, int> >& m) {
    // An empty table leaves no trace, not even its title; the reader takes a missing title as an
    // empty table.
    if (m.empty())
      return;
    // The map is ordered by node address, which changes from run to run. Sorting tuples of numbers
    // gives a stable record: node 40 of mesh 1 comes before node 7 of mesh 2.
    std::vector<std::tuple<int, int, int, int, int> > r;
    for (const auto& x : m)
      r.emplace_back(x.first->Num_Mail(), x.first->Num_noeud(), x.second.first->Num_maillage(),
                     x.second.first->Num_elt_const(), x.second.second);
    std::sort(r.begin(), r.end());
    sort << "\n " << titre << " " << r.size();
    for (const auto& x : r)
      sort << "  " << std::get<0>(x) << " " << std::get<1>(x) << " " << std::get<2>(x) << " " << std::get<3>(x)
           << " " << std::get<4>(x);
  };
  // The reader looks for these two titles in this order with a single word read ahead, so they
  // cannot be swapped.
  ecrit_relaches("noeuds_relaches:", noeuds_relaches_t);
  ecrit_relaches("relaches_hors_marge:", relaches_hors_marge_t);
  sort << "\n tps_rech_contact: " << tempsContact;
  // the reactions of the last computed increment: the .cont of a restart that computes
  // none shows them, every digit
  const auto prec = sort.precision(17);
  // 17 significant digits are enough for a double to be read back to the same value.
  sort << "\n reactions_contact: " << reactions_contact.Taille();
  for (int i = 1; i <= reactions_contact.Taille(); ++i)
  {
    const ReactCont& r = reactions_contact(i);
    sort << "\n " << r.noeud_esclave->Num_Mail() << " " << r.noeud_esclave->Num_noeud() << " "
         << r.force_esclave.Dimension();
    for (int c = 1; c <= r.force_esclave.Dimension(); ++c) sort << " " << r.force_esclave(c);
    sort << " " << r.noeuds_maitres.Taille();
    // The size of a master force is not written. The reader uses the dimension given for the slave
    // force, so both must have the same number of components.
    for (int j = 1; j <= r.noeuds_maitres.Taille(); ++j)
    {
      sort << "  " << r.noeuds_maitres(j)->Num_Mail() << " " << r.noeuds_maitres(j)->Num_noeud();
      const Coordonnee& f = r.forces_maitres(j);
      for (int c = 1; c <= f.Dimension(); ++c) sort << " " << f(c);
    }
  }
  // The stream belongs to the caller, whose later output must keep its own precision.
  sort.precision(prec);
}

// Rebuilds the contact list from the record on the zones already defined. The two member pointers
// turn a (mesh, number) pair into the node or element of the current meshes. Glued elements
// already in the list stay; boundaries that have disappeared and meshes no longer slave are
// dropped with a message, while a malformed record stops the run.
void LesContacts::Lec_base_info_LesContacts(std::istream& ent, LesMaillages& lesMail,
                                            Noeud& (LesMaillages::*recup_noeud)(int, int) const,
                                            Element& (LesMaillages::*recup_element)(int, int) const)
{
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n -- LesContacts::Lec_base_info_LesContacts ";
  std::string w, t;
  ent >> w;
  if (w == "buf0_LesContacts")
  {
    // The first pass drops the rest of the current line, the next two drop whole lines; the word
    // read after them should be the title.
    for (int k = 0; k < 3; ++k) ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent >> w;
  }
  ent >> t;
  if (w != "LesContacts:")
  {
    std::cout << "\n erreur dans la lecture des contacts, on attendait la chaine: LesContacts:"
              << " alors que l'on a lue : " << w << "\n LesContacts::Lec_base_info_LesContacts(i...";
    Sortie(1);
  }
  if (t != "taille")
  {
    std::cout << "\n erreur dans la lecture des contacts, on attendait la chaine: taille"
              << " alors que l'on a lue : " << t << "\n LesContacts::Lec_base_info_LesContacts(i...";
    Sortie(1);
  }
  // at most one element per slave node and master boundary of a zone
  long maxi = 0;
  // Nodes and boundaries are summed over the meshes for each zone, then multiplied. Two zones with
  // 10 nodes and 4 boundaries, then 5 nodes and 6 boundaries, allow 40 + 30 = 70 elements. The
  // size tests cover meshes whose table has fewer zones.
  for (int z = 1; z <= Nb_zones(); ++z)
  {
    long nb_noeuds = 0, nb_fronts = 0;
    for (int k = 1; k <= noeuds_esclaves.Taille(); ++k)
      if (z <= noeuds_esclaves(k).Taille())
        nb_noeuds += noeuds_esclaves(k)(z).Taille();
    for (int i = 1; i <= fronts_maitres.Taille(); ++i)
      if (z <= fronts_maitres(i).Taille())
        nb_fronts += static_cast<long>(fronts_maitres(i)(z).size());
    maxi += nb_noeuds * nb_fronts;
  }
  // The bound is cut to the largest int before the cast. With no zone it is 0, and a record
  // holding elements is refused.
  const int N = Lit_entier(ent, 0, static_cast<int>(std::min<long>(maxi, std::numeric_limits<int>::max())),
                           "le nombre d'elements de contact");

  // the elements that are not glued are replaced by those of the record
  for (Iter it = liste_contacts.begin(); it != liste_contacts.end();)
  {
    if (it->Collant())
    {
      ++it;
      continue;
    }
    // The node's list and contacts_nouveaux hold iterators on this element. They must let go of it
    // before the erase below, which makes those iterators invalid. A node left with an empty list
    // is taken out of the map too.
    std::list<Iter>* l = Liste_du_noeud(it->Const_Esclave());
    if (l != nullptr)
    {
      l->remove(it);
      if (l->empty())
        tesN_encontact(it->Const_Esclave()->Num_Mail()).erase(const_cast<Noeud*>(it->Const_Esclave()));
    }
    contacts_nouveaux.remove(it);
    it = liste_contacts.erase(it);
  }

  const int nb_mail = lesMail.NbMaillage();
  std::string en_attente;  // a word read ahead while skipping a record
  for (int e = 1; e <= N; ++e)
  {
    std::string mot = "N_es";
    // After a skipped record, N_es has already been consumed into en_attente; reading again would
    // swallow the mesh number.
    if (en_attente.empty())
      ent >> mot;
    en_attente.clear();
    // a word of the previous element's record that it did not know ends there
    if (mot != "N_es")
      Reprise_abimee("on attendait N_es et on a lu " + mot);
    const int ms = Lit_entier(ent, 1, nb_mail, "le maillage esclave");
    const int ns = Lit_entier(ent, 1, lesMail.Nombre_noeud(ms), "le noeud esclave");
    std::string mot_el;
    ent >> mot_el;
    // Master meshes are the last ones: with 5 meshes of which 3 are masters, numbers 3 to 5 are
    // accepted.
    const int me = Lit_entier(ent, nb_mail - nb_maillages_maitres + 1, nb_mail, "le maillage maitre");
    const int ee = Lit_entier(ent, 1, lesMail.Nombre_element(me), "l'element maitre");
    Enum_type_geom g = RIEN_TYPE_GEOM;
    ent >> g;
    // The number of boundaries of the element is not known at this point, so only the lower bound
    // is tested.
    const int nf = Lit_entier(ent, 1, std::numeric_limits<int>::max(), "la frontiere");
    ent >> mot;
    const int me0 = Lit_entier(ent, nb_mail - nb_maillages_maitres + 1, nb_mail, "le maillage maitre initial");
    const int ee0 = Lit_entier(ent, 1, lesMail.Nombre_element(me0), "l'element maitre initial");
    Enum_type_geom g0 = RIEN_TYPE_GEOM;
    ent >> g0;
    const int nf0 = Lit_entier(ent, 1, std::numeric_limits<int>::max(), "la frontiere initiale");
    // Slave meshes are numbered first, so a higher number means the command file now has fewer of
    // them. The test waits until the identifiers are read, leaving only the element's own state to
    // skip.
    if (ms > nb_maillages_esclaves)
    {
      if (ParaGlob::NiveauImpression() > 0)
        std::cout << "\n *** attention, le maillage " << ms << " n'est plus esclave !"
                  << " l'element de contact non pris en compte: "
                  << "\n   N_es " << ms << " " << ns << mot_el << " " << me << " " << ee << " " << Nom_type_geom(g)
                  << " " << nf;
      // the element's record is skipped up to the next element or the timer
      while (ent >> en_attente && en_attente != "N_es" && en_attente != "noeuds_relaches:" &&
             en_attente != "relaches_hors_marge:" && en_attente != "tps_rech_contact:")
        ;
      // en_attente keeps the word that ended the skip: N_es serves the next turn, a section title
      // serves the reading after the loop.
      continue;
    }
    Noeud& S = (lesMail.*recup_noeud)(ms, ns);
    Element& B = (lesMail.*recup_element)(me, ee);
    ElFrontiere* fr = Frontiere_de(B, g, nf);
    if (fr == nullptr)
    {
      std::cout << "\nErreur : valeur incorrecte du type de frontiere " << Nom_type_geom(g) << " !\n"
                << "LesContacts::Lec_base_info_LesContacts(... \n";
      Sortie(1);
    }
    Front F(*fr, &B, nf, 0);
    // Rank of the master mesh in fronts_maitres. With 3 slave meshes, 1 of them also master,
    // master meshes 3 and 4 give 3 + 1 - 3 = 1 and 2.
    const int i = me + nb_maillages_auto_contact - nb_maillages_esclaves;
    Front* Z = nullptr;
    int zone = 0;
    // The break leaves only the inner loop; the test on Z stops the outer one, so the first zone
    // holding the boundary is kept.
    for (int k = 1; k <= fronts_maitres(i).Taille() && Z == nullptr; ++k)
      for (Front& x : fronts_maitres(i)(k))
        if (x.MemeOrigine(F))
        {
          Z = &x;
          zone = k;
          break;
        }
    // Only a message for now: the element's state is still in the stream and has to be read before
    // the element can be dropped.
    if (Z == nullptr && ParaGlob::NiveauImpression() >= 1)
    {
      std::cout << "\n *** attention la frontiere de contact ";
      F.Affiche(1);
      std::cout << " n'existe plus, on n'en tient plus compte ";
    }
    Element& B0 = (lesMail.*recup_element)(me0, ee0);
    ElFrontiere* fr0 = Frontiere_de(B0, g0, nf0);
    if (fr0 == nullptr)
    {
      std::cout << "\nErreur : valeur incorrecte du type de frontiere initiale " << Nom_type_geom(g0) << " !\n"
                << "LesContacts::Lec_base_info_LesContacts(... \n";
      Sortie(1);
    }
    Front F0(*fr0, &B0, nf0, 0);
    bool initiale = false;
    for (int k = 1; k <= fronts_maitres(i).Taille() && !initiale; ++k)
      for (Front& x : fronts_maitres(i)(k))
        if (x.MemeOrigine(F0))
        {
          initiale = true;
          break;
        }
    // Unlike a missing current boundary, a missing initial one does not discard the element.
    if (!initiale && ParaGlob::NiveauImpression() >= 1)
    {
      std::cout << "\n *** attention la frontiere initiale de contact ";
      F0.Affiche(1);
      std::cout << " n'existe plus, on n'en tient plus compte "
                << " mais cela va induire des erreurs si l'element participe "
                << " a du frottement ou a un contact collant ";
    }
    ElContact E(&F, &S, fonctions_pilotage, &F0, 0);
    // Must run even when Z is null, otherwise the next turn would find this element's state where
    // it expects N_es.
    E.Lec_base_info_ElContact(ent);
    if (Z == nullptr)
      continue;
    // F was built from the record alone, so this table is taken from the matching boundary of the
    // zone.
    if (Z->TabMitoyen() != nullptr)
      E.Elfront()->DefMitoyen(*Z->TabMitoyen());
    // The zone number is not in the record. It comes from where the boundary was found, so it
    // follows the current command file.
    E.Num_zone_contact() = zone;
    // A zone without an entry in lissage_zone gets 0.
    E.Change_lissage_normale(lissage_zone.Taille() >= zone ? lissage_zone(zone) : 0);
    // Glued elements were left in the list above, and the record may hold them again.
    if (Element_contact_deja_present(E) != nullptr)
      continue;
    // appended in the order of the record, so that the list reads back as it was written
    liste_contacts.push_back(E);
    if (ms > tesN_encontact.Taille())
      tesN_encontact.Change_taille(ms);
    // Iterators of a std::list stay valid while other elements come and go, so they can be stored
    // here. The brackets create the node's list at its first contact.
    tesN_encontact(ms)[&S].push_back(std::prev(liste_contacts.end()));
  }
  Synchronise();
  if (niveau > 4)
  {
    std::cout << "\n liste des Elcontact  (fct du niveau de commentaire des elcontact): ";
    for (const ElContact& x : liste_contacts) x.Affiche(2);
  }
  Calcul_Nb_contact_actif();
  if ((ParaGlob::NiveauImpression() > 2 && nb_contact_actif != 0) || niveau > 0)
    std::cout << "\n >> restart: lecture elements contact : " << nb_contact_actif << " elements lus " << std::endl;
  // Not empty only when the last element was skipped; the title that follows is then already read.
  if (en_attente.empty())
    ent >> en_attente;
  // records of older builds have no released nodes
  auto lit_relaches = [&](const char* titre, std::map<const Noeud*, std::pair<const Element*, int> >& m) {
    // Cleared before the title is tested, so that a record without this section does not leave
    // nodes from an earlier state.
    m.clear();
    if (en_attente != titre)
      return;
    const int nb = Lit_entier(ent, 0, std::numeric_limits<int>::max(), "le nombre de noeuds relaches");
    for (int k = 0; k < nb; ++k)
    {
      const int ms = Lit_entier(ent, 1, nb_mail, "le maillage d'un noeud relache");
      const int ns = Lit_entier(ent, 1, lesMail.Nombre_noeud(ms), "un noeud relache");
      const int me = Lit_entier(ent, 1, nb_mail, "le maillage de l'element d'un noeud relache");
      const int ee = Lit_entier(ent, 1, lesMail.Nombre_element(me), "l'element d'un noeud relache");
      const int nf = Lit_entier(ent, 1, std::numeric_limits<int>::max(), "la face d'un noeud relache");
      // The five numbers are read in any case to keep the stream in step; a node whose mesh is no
      // longer slave is simply not stored.
      if (ms <= nb_maillages_esclaves)
        m[&(lesMail.*recup_noeud)(ms, ns)] = {&(lesMail.*recup_element)(me, ee), nf};
    }
    // Reads the next title ahead, for the second call or for the timer test.
    ent >> en_attente;
  };
  lit_relaches("noeuds_relaches:", noeuds_relaches);
  lit_relaches("relaches_hors_marge:", relaches_hors_marge);
  // Working tables and tables at t start equal, so a save made before any new increment writes the
  // same released nodes.
  noeuds_relaches_t = noeuds_relaches;
  relaches_hors_marge_t = relaches_hors_marge;
  if (en_attente != "tps_rech_contact:")
    Reprise_abimee("on attendait tps_rech_contact: et on a lu " + en_attente);
  ent >> tempsContact;
  Lec_reactions_contact(ent, lesMail, recup_noeud, N);
}

// Reads the reactions at the end of the record, with nb_elements as upper bound of their number.
// When the section is absent, reactions_contact and its copy at t are left as they were.
void LesContacts::Lec_reactions_contact(std::istream& ent, LesMaillages& lesMail,
                                        Noeud& (LesMaillages::*recup_noeud)(int, int) const, int nb_elements)
{
  // absent from older records: the stream is put back
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  if (!ent || mot != "reactions_contact:")
  {
    // The error state has to be cleared first, since seekg does nothing on a failed stream.
    ent.clear();
    ent.seekg(debut);
    return;
  }
  const int nb_mail = lesMail.NbMaillage();
  const int dim = ParaGlob::Dimension();
  // one per active element of the record at most
  const int n = Lit_entier(ent, 0, nb_elements, "le nombre de reactions de contact");
  Tableau<ReactCont> lues(n);
  for (int i = 1; i <= n; ++i)
  {
    const int ms = Lit_entier(ent, 1, nb_mail, "le maillage d'une reaction de contact");
    const int ns = Lit_entier(ent, 1, lesMail.Nombre_noeud(ms), "le noeud d'une reaction de contact");
    // Equal bounds accept one value only: a record made in dimension 2 is refused in a run in
    // dimension 3.
    const int d = Lit_entier(ent, dim, dim, "la dimension d'une reaction de contact");
    Coordonnee f(d);
    // A bad component here fails the stream and is caught by the next Lit_entier, whose message
    // then names the number of master nodes.
    for (int c = 1; c <= d; ++c) ent >> f(c);
    // the nodes of one master boundary
    const int m = Lit_entier(ent, 0, 64, "le nombre de noeuds maitres d'une reaction de contact");
    Tableau<Noeud*> maitres(m);
    Tableau<Coordonnee> forces(m);
    for (int j = 1; j <= m; ++j)
    {
      const int mm = Lit_entier(ent, 1, nb_mail, "le maillage d'un noeud maitre");
      const int nm = Lit_entier(ent, 1, lesMail.Nombre_noeud(mm), "un noeud maitre");
      maitres(j) = &(lesMail.*recup_noeud)(mm, nm);
      forces(j) = Coordonnee(d);
      for (int c = 1; c <= d; ++c) ent >> forces(j)(c);
    }
    // Catches a bad force on the last master node, after which no Lit_entier follows in this turn.
    if (!ent)
      Reprise_abimee("les forces d'une reaction de contact ne sont pas des reels");
    lues(i) = ReactCont(&(lesMail.*recup_noeud)(ms, ns), f, maitres, forces);
  }
  // Both states receive the reactions, so they can be shown or saved again even if no increment is
  // computed.
  reactions_contact = lues;
  reactions_contact_t = reactions_contact;
}
