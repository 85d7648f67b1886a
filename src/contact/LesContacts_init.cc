// Initialisation of the contact: slave nodes, master boundaries, dead-angle boundaries and
// neighbours, carrying elements, gap removal of the glued zones; the check of the initial
// positions.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/LesContacts.h"
#include "conditions/LesCondLim.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/ErrInverseSinguliere.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"

namespace
{

// Handed to std::list::unique, which compares neighbours in the list only; the list must therefore
// be sorted first.
bool Egal_font(const Front& a, const Front& b) { return a.MemeOrigine(b); }

// Name of mesh n among noms, its number when it has none there.
std::string Nom_maillage(const Tableau<std::string>& noms, int n)
{
  // Mesh numbers start at 1. With two names, n = 3 gives the text "3", so a message can always
  // name the mesh.
  return n >= 1 && n <= noms.Taille() ? noms(n) : std::to_string(n);
}
}  // namespace

// Zone numbers start at 1 and the vector at 0, hence the shift. Nothing is printed for a zone out
// of range or one whose origin was not recorded.
void LesContacts::Affiche_origine_zone(int z) const
{
  if (z >= 1 && z <= static_cast<int>(origines_zones.size()) && !origines_zones[static_cast<std::size_t>(z - 1)].empty())
    std::cout << "\n zone de contact lue dans le " << origines_zones[static_cast<std::size_t>(z - 1)];
}

// Works in a fixed order: pilot functions, mesh roles, slave nodes and master boundaries by zone,
// neighbours, dead-angle boundaries, neighbours again within the final lists, carrying elements,
// gap removal. Each stage reads what the earlier ones filled. On a later call only the part on the
// functions is done again.
void LesContacts::Init_contact(LesMaillages& lesMail, const LesReferences& lesRef, LesFonctions_nD* lesFonctionsnD)
{
  // Both returns of the method stop this counter before leaving.
  tempsContact.Mise_en_route_du_comptage();
  // Stored first, because the two methods that look up the pilot functions read the registry from
  // this member.
  registre_fct_nD = lesFonctionsnD;
  Init_fct_niveau_commentaire();
  // Needs the level function set up just above, since Permet_affichage evaluates it.
  const int niveau = Permet_affichage();
  ElContact::Mise_a_jour_niveau_commentaire();
  if (niveau > 4)
    std::cout << "\n -- LesContacts::Init_contact: ";
  Creation_Fct_nD_contact();
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();

  // pilot function of contact type 4
  if (pa.ContactType() == 4 && pa.Fct_nD_bascul_contact_type_4() != "_")
  {
    // Any name other than "_" must lead to a usable function, otherwise the run stops here and not
    // in the middle of the calculation.
    const std::string nom = pa.Fct_nD_bascul_contact_type_4();
    if (lesFonctionsnD == nullptr || !lesFonctionsnD->Existe(nom))
    {
      std::cout << "\n *** erreur dans la definition de la fonction nD de pilotage "
                << " du type de contact 4 , le nom : " << nom << " ne correspond pas a une fonction nD existante !! ";
      tempsContact.Arret_du_comptage();
      Sortie(1);
    }
    Fonction_nD* f = lesFonctionsnD->Trouve(nom);
    // A function with local variables would need arguments, and this pilot is restricted to global
    // ones.
    if (f->NbVariable_locale() != 0)
    {
      std::cout << "\n *** erreur dans la definition de la fonction nD de pilotage "
                << " du type de contact 4  : " << nom << " n'utilise pas que des variables globales  !! ";
      tempsContact.Arret_du_comptage();
      Sortie(1);
    }
    if (f->NbComposante() > 2)
    {
      std::cout << "\n *** erreur dans la definition de la fonction nD de pilotage "
                << " du type de contact 4  : " << nom << " ramene plus de 2 composantes !! ";
      tempsContact.Arret_du_comptage();
      Sortie(1);
    }
    // Set before the early return below, so a further calculation on the same meshes gets the
    // function of its own parameters.
    ElContact::Init_fct_pilotage_contact4(f);
  }

  // the boundaries, the slave nodes and the contact elements found on them belong to the
  // meshes: a further calculation on the same meshes (a part of a combined calculation)
  // keeps them, or the search that follows would make a second element per contact
  if (init_contact_fait)
  {
    tempsContact.Arret_du_comptage();
    return;
  }

  // mesh roles
  Tableau<std::list<Front>*>& listFrontiere = lesMail.ListFrontiere();
  // The meshes are numbered with the slaves first and the masters last.
  const int nb_mail = listFrontiere.Taille();
  nb_maillages_esclaves = lesMail.NbEsclave();
  noms_maillages.Change_taille(lesMail.NbMaillage());
  for (int i = 1; i <= lesMail.NbMaillage(); ++i) noms_maillages(i) = lesMail.NomMaillage(i);
  // Meshes in self-contact are slaves and masters at once. With three meshes and one slave there
  // are two masters, meshes 2 and 3; with one self-contact mesh there are three, meshes 1 to 3.
  // Master index i stands for mesh nb_mail - nb_maillages_maitres + i, or equally
  // nb_maillages_esclaves - nb_maillages_auto_contact + i.
  nb_maillages_maitres = nb_mail - nb_maillages_esclaves + nb_maillages_auto_contact;
  // The self-contact meshes are the last of the slaves, so there cannot be more of them than
  // slaves: with one slave and two in self-contact, the first master would be mesh 1 - 2 + 1 = 0.
  // The check precedes the sizing of the tables.
  if (nb_maillages_auto_contact != 0 && (nb_maillages_auto_contact < 0 || nb_maillages_auto_contact > nb_maillages_esclaves))
  {
    std::cout << "\n ** incoherence dans le  nombre de maillage en auto contact !! "
              << ", le nombre de maillage en auto contact lu : " << nb_maillages_auto_contact
              << ", n'est pas acceptable, il est soit negatif soit superieur au nombre de maillage esclave ( "
              << nb_maillages_esclaves << " ) ";
    if (!origine_auto_contact.empty())
      std::cout << "\n nombre lu dans le " << origine_auto_contact;
    std::cout << std::endl;
    if (niveau >= 0)
      std::cout << "\n LesContacts::Init_contact(... " << std::endl;
    tempsContact.Arret_du_comptage();
    Sortie(1);
  }
  Tableau<Tableau<Noeud*>*> noeuds_frontiere;
  // Needed only when no zone is given: the boundary nodes of a slave mesh then become its slave
  // nodes.
  if (nb_maillages_esclaves > 0)
    noeuds_frontiere = lesMail.Tab_noeud_frontiere_esclave();
  // Gives the elements around each node, by mesh; ElementAngleMort uses it to find the elements
  // that touch a zone by a single node.
  elements_des_noeuds = lesMail.Indice();
  if (niveau > 2)
    std::cout << "\n >>>> Information : Initialisation du contact: ";
  // Going through size 0 drops the old content of the tables before they get their new sizes.
  noeuds_esclaves.Change_taille(0);
  code_collage.Change_taille(0);
  fronts_maitres.Change_taille(0);
  noeuds_esclaves.Change_taille(nb_maillages_esclaves);
  code_collage.Change_taille(nb_maillages_esclaves);
  fronts_maitres.Change_taille(nb_maillages_maitres);
  tesN_encontact.Change_taille(0);
  tesN_encontact.Change_taille(std::max(nb_maillages_esclaves, nb_mail));

  // With zones, nodes and boundaries come from the named references; without, whole mesh
  // boundaries are taken as a single zone.
  const int nz = static_cast<int>(zones_lues.size());
  if (nz > 0)
  {
    if (niveau > 2)
      std::cout << "\n --> nombre de zone de contact: " << nz;
    // slave side
    int z = 0;
    for (const Quatre_string_un_entier& zone : zones_lues)
    {
      // The rank in zones_lues, from 1, is the zone number in the tables of nodes, codes and
      // boundaries, and in origines_zones too.
      ++z;
      // A null mesh name is passed when the zone names none.
      const std::string* nom_mail = zone.nom1.empty() ? nullptr : &zone.nom1;
      const Reference& ref = lesRef.Trouve(zone.nom2, nom_mail);
      // Only a node reference is accepted, and the cast to ReferenceNE below depends on this
      // check.
      if (ref.Indic() != 1)
      {
        std::cout << "\n *** erreur la reference de zone de contact n'est pas "
                  << " une reference de noeud ! ";
        ref.Affiche();
        Affiche_origine_zone(z);
        std::cout << "\n LesContacts::Init_contact(..." << std::endl;
        tempsContact.Arret_du_comptage();
        Sortie(1);
      }
      const ReferenceNE& rne = static_cast<const ReferenceNE&>(ref);
      if (nb_maillages_esclaves == 0)
      {
        std::cout << "\n *** erreur dans la construction de la zone de contact " << z
                  << " on ne trouve pas le maillage esclave correspondant ! ";
        ref.Affiche();
        Affiche_origine_zone(z);
        std::cout << "\n LesContacts::Init_contact(..." << std::endl;
        tempsContact.Arret_du_comptage();
        Sortie(1);
      }
      for (int l = 1; l <= nb_maillages_esclaves; ++l)
      {
        // The size is set again for each zone with the same nz, so the zones already filled must
        // outlive this call.
        noeuds_esclaves(l).Change_taille(nz);
        code_collage(l).Change_taille(nz);
        const int n = rne.Taille();
        noeuds_esclaves(l)(z).Change_taille(n);
        // The zone's integer becomes the code of each of its nodes: 0 for a node that may come
        // off, another value for a glued one, and 2 for a glued node that is also moved onto the
        // master surface by Suppression_gap_pour_noeud_collant.
        code_collage(l)(z).Change_taille(n, zone.n);
        for (int m = 1; m <= n; ++m)
          noeuds_esclaves(l)(z)(m) = &lesMail.Noeud_LesMaille(rne.Nbmaille(), rne.Numero(m));
        if (niveau > 2)
          std::cout << "\n maillage esclave " << l << " : zone de contact: " << z << " =>  " << n
                    << " noeuds esclaves pour contact ";
      }
    }
    // master side
    std::vector<int> compteur(static_cast<std::size_t>(nz), 0);
    // n is the mesh number and i its index among the masters; the two advance together.
    for (int n = nb_mail - nb_maillages_maitres + 1, i = 1; n <= nb_mail; ++n, ++i)
    {
      fronts_maitres(i).Change_taille(nz);
      z = 0;
      for (const Quatre_string_un_entier& zone : zones_lues)
      {
        ++z;
        const std::string* nom_mail = zone.nom3.empty() ? nullptr : &zone.nom3;
        // A missing reference stops the run, whichever mesh it was meant for, before Trouve is
        // called on it.
        if (!lesRef.Existe(zone.nom4, nom_mail))
        {
          std::cout << "\n *** erreur la reference " << zone.nom4;
          if (nom_mail != nullptr)
            std::cout << " du maillage " << zone.nom3;
          std::cout << "  n'existe pas !! ";
          Affiche_origine_zone(z);
          std::cout << "\n LesContacts::Init_contact(..." << std::endl;
          tempsContact.Arret_du_comptage();
          Sortie(1);
        }
        const Reference& ref = lesRef.Trouve(zone.nom4, nom_mail);
        // The reference belongs to one mesh. For the other masters the zone stays an empty list,
        // which keeps the zone numbers the same in each table.
        if (ref.Nbmaille() != n)
          continue;
        // The code 3 denotes faces and 4 edges; the cast to ReferenceAF and the choice of boundary
        // below rest on it.
        if (ref.Indic() != 3 && ref.Indic() != 4)
        {
          std::cout << "\n *** erreur la reference de zone de frontiere de contact n'est pas "
                    << " une reference acceptable ! "
                    << " seules les ref d'aretes ou de surface sont possibles ";
          ref.Affiche();
          Affiche_origine_zone(z);
          std::cout << "\n LesContacts::Init_contact(..." << std::endl;
          tempsContact.Arret_du_comptage();
          Sortie(1);
        }
        const ReferenceAF& raf = static_cast<const ReferenceAF&>(ref);
        for (int k = 1; k <= raf.Taille(); ++k)
        {
          // A reference entry is a pair: an element number and the number of a face or edge within
          // that element.
          Element& e = lesMail.Element_LesMaille(n, raf.NumeroElem(k));
          const int num = raf.NumeroFA(k);
          ElFrontiere* fr = ref.Indic() == 3 ? e.Frontiere_surfacique(num, false) : e.Frontiere_lineique(num, false);
          // only the faces and edges on the outside of the mesh are boundaries
          if (fr == nullptr)
          {
            std::cout << "\n *** erreur la reference de zone de contact " << zone.nom4;
            if (nom_mail != nullptr)
              std::cout << " du maillage " << zone.nom3;
            std::cout << " designe " << (ref.Indic() == 3 ? "la face " : "l'arete ") << num << " de l'element "
                      << raf.NumeroElem(k) << ", qui n'est pas une frontiere du maillage (" << (ref.Indic() == 3 ? "face" : "arete")
                      << " interieure ou inexistante) : seules les frontieres exterieures peuvent etre maitres";
            Affiche_origine_zone(z);
            std::cout << "\n LesContacts::Init_contact(..." << std::endl;
            tempsContact.Arret_du_comptage();
            Sortie(1);
          }
          // The Front keeps the element and the local number of the boundary, which together serve
          // as search key in the later steps. The closing 0 contrasts with the 1 given to the
          // dead-angle points.
          fronts_maitres(i)(z).push_back(Front(*fr, &e, num, 0));
          compteur[static_cast<std::size_t>(z - 1)]++;
        }
      }
    }
    if (niveau > 2)
      for (z = 1; z <= nz; ++z)
      {
        // The count adds up the boundaries of the zone over the master meshes; 0 draws a warning,
        // without a stop.
        const int c = compteur[static_cast<std::size_t>(z - 1)];
        std::cout << "\n  zone de contact: " << z << " => " << c << " frontieres prises en compte pour le contact ";
        if (c == 0)
          std::cout << "\n *** warning c'est un peu etrange qu'il y ait 0 frontiere, cela veut dire "
                    << " que cette zone ne sera pas utilisable !! ";
      }
  }
  else
  {
    // Without zones the tables get a single zone, number 1: the nodes on the boundary of the slave
    // mesh, with code 0, so none of them is glued.
    for (int i = 1; i <= nb_maillages_esclaves; ++i)
    {
      noeuds_esclaves(i).Change_taille(1);
      code_collage(i).Change_taille(1);
      const Tableau<Noeud*>& tn = *noeuds_frontiere(i);
      noeuds_esclaves(i)(1) = tn;
      code_collage(i)(1).Change_taille(tn.Taille(), 0);
      if (niveau > 2)
        std::cout << "\n mail. esclave " << i << " : " << tn.Taille() << " noeuds esclaves pour contact ";
    }
    for (int k = nb_mail - nb_maillages_maitres + 1, j = 1; k <= nb_mail; ++k, ++j)
    {
      fronts_maitres(j).Change_taille(1);
      // The list is copied, so the additions made later for the contact do not change the
      // boundaries of the mesh. A mesh without a list leaves an empty zone.
      if (listFrontiere(k) != nullptr)
        fronts_maitres(j)(1) = *listFrontiere(k);
      if (niveau > 2)
        std::cout << "\n mail. maitre " << j << " : " << fronts_maitres(j)(1).size() << " frontieres pour contact ";
    }
  }
  // every table has its zones, even when a mesh got none
  for (int l = 1; l <= nb_maillages_esclaves; ++l)
  {
    // Later loops run up to Nb_zones() and index these tables directly, so each must reach that
    // size. A table that is already large enough is left alone.
    if (noeuds_esclaves(l).Taille() < Nb_zones())
      noeuds_esclaves(l).Change_taille(Nb_zones());
    if (code_collage(l).Taille() < Nb_zones())
      code_collage(l).Change_taille(Nb_zones());
  }
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    if (fronts_maitres(i).Taille() < Nb_zones())
      fronts_maitres(i).Change_taille(Nb_zones());

  // the boundaries of a zone taken from a reference get, as neighbours, those of their mesh
  // boundary that lie in the same zone list, so that a contact passes from one to the next
  if (!zones_lues.empty())
    for (int i = 1; i <= nb_maillages_maitres; ++i)
    {
      // The boundaries created from a reference start without neighbours, while the list of the
      // mesh has them. They are carried over by matching the two lists.
      const std::list<Front>* lm = listFrontiere(nb_mail - nb_maillages_maitres + i);
      if (lm == nullptr)
        continue;
      for (int z = 1; z <= Nb_zones(); ++z)
      {
        // Built anew for each zone, so a neighbour lying in another zone is not found and the
        // contact does not pass to it.
        std::map<std::pair<const Element*, int>, Front*> zone;
        for (Front& f : fronts_maitres(i)(z)) zone[{f.PtEI(), f.Num_frontiere()}] = &f;
        if (zone.empty())
          continue;
        for (const Front& g : *lm)
        {
          const Tableau<Front*>* tg = g.TabMitoyen();
          const auto it = zone.find({g.PtEI(), g.Num_frontiere()});
          // Carried over only if the mesh boundary has neighbours, its counterpart is in the zone
          // and has none yet, and both have the same origin. The last test is needed because
          // element and number alone do not tell a face from an edge.
          if (tg == nullptr || it == zone.end() || it->second->TabMitoyen() != nullptr ||
              !it->second->MemeOrigine(g))
            continue;
          std::vector<Front*> voisins;
          // Keeps the neighbours that are in the zone too, as pointers to the zone's own copies. A
          // face with four neighbours of which two are in the zone gets a table of two.
          for (int k = 1; k <= tg->Taille(); ++k)
          {
            const auto v = zone.find({(*tg)(k)->PtEI(), (*tg)(k)->Num_frontiere()});
            if (v != zone.end() && v->second->MemeOrigine(*(*tg)(k)))
              voisins.push_back(v->second);
          }
          // With no neighbour in the zone the table stays null, and the renewal of neighbours
          // further down skips this boundary.
          if (voisins.empty())
            continue;
          Tableau<Front*> t(static_cast<int>(voisins.size()));
          for (std::size_t k = 0; k < voisins.size(); ++k) t(static_cast<int>(k) + 1) = voisins[k];
          it->second->DefMitoyen(t);
        }
      }
    }

  // Placed after the neighbours are carried over and before the index is built: it adds boundaries
  // to the lists, and the index must hold them too. It also links them to the boundaries already
  // there.
  ElementAngleMort(lesMail);
  // Prints a warning at most; it changes neither nodes nor boundaries.
  Avertit_coins_tendus(lesMail);

  // neighbours within the zone lists; the boundaries of each list indexed by their element
  // and boundary number, in list order, so that each neighbour is found without a scan
  std::vector<std::vector<IndexFronts>> index(nb_maillages_maitres + 1,
                                              std::vector<IndexFronts>(Nb_zones() + 1));
  // Slot 0 stays unused, so that masters and zones keep their numbers from 1. The stored addresses
  // hold because the elements of a std::list do not move; no list may lose an entry while the
  // index is in use.
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= Nb_zones(); ++z)
      for (Front& f : fronts_maitres(i)(z)) index[i][z][{f.PtEI(), f.Num_frontiere()}].push_back(&f);
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= Nb_zones(); ++z)
      for (Front& f : fronts_maitres(i)(z))
      {
        // In the case without zones the copied boundaries still point to neighbours in the lists
        // of the mesh. This pass redirects them to the copies held for the contact.
        const Tableau<Front*>* tm = f.TabMitoyen();
        if (tm == nullptr)
          continue;
        // A separate table is filled and handed over only when complete, because tm still points
        // to the present neighbours of f during the loop.
        Tableau<Front*> nouveau(tm->Taille());
        for (int k = 1; k <= tm->Taille(); ++k)
        {
          nouveau(k) = Front_de_meme_origine((*tm)(k), index, z);
          // A neighbour absent from the zone list would leave a null pointer in the table, so the
          // run stops.
          if (nouveau(k) == nullptr)
          {
            std::cout << "\n *** erreur dans la definition des mitoyens pour l'initialisation des frontieres de contact "
                      << " on n'a pas trouve dans la zone de contact une frontiere adequate : arret ";
            Sortie(1);
          }
        }
        f.DefMitoyen(nouveau);
      }

  // elements carrying master boundaries
  elements_porteurs.clear();
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (const Front& f : fronts_maitres(i)(z))
        elements_porteurs.push_back(f.PtEI());
  // std::list::unique removes neighbouring duplicates only, hence the sort. An element with two
  // master faces then appears once, and Verification tests it once for each slave node.
  elements_porteurs.sort();
  elements_porteurs.unique();

  // Comes last because it projects nodes on the completed master lists.
  Suppression_gap_pour_noeud_collant();
  // Set at the end, so that a later call keeps everything built here.
  init_contact_fait = true;
  tempsContact.Arret_du_comptage();
}

// Returns the boundary of the zone list that has the same origin as f, or null when the mesh is
// not a master, the zone is out of range or the list holds none.
Front* LesContacts::Front_de_meme_origine(const Front* f, const std::vector<std::vector<IndexFronts>>& index,
                                          int zone) const
{
  // Turns the mesh number back into a master index: with one slave and no self-contact, mesh 3
  // gives 3 - 1 + 0 = 2. A slave mesh outside self-contact gives less than 1 and is rejected
  // below.
  const int i = f->NumMail() - nb_maillages_esclaves + nb_maillages_auto_contact;
  if (i < 1 || i >= static_cast<int>(index.size()) || zone < 1 || zone >= static_cast<int>(index[i].size()))
    return nullptr;
  const auto it = index[i][zone].find({f->PtEI(), f->Num_frontiere()});
  if (it == index[i][zone].end())
    return nullptr;
  // One key can lead to several boundaries, for instance a face and an edge with the same number
  // on one element, so the origin decides.
  for (Front* x : it->second)
    if (x->MemeOrigine(*f))
      return x;
  return nullptr;
}

// Completes the master lists with edges (in 3D) and points on elements that touch a zone without
// having a boundary in it. A slave node sliding off the faces near a corner thus still meets a
// boundary. The neighbour links let it pass from these additions to the faces and, for the points,
// back.
void LesContacts::ElementAngleMort(LesMaillages& lesMail)
{
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n ==> LesContacts::ElementAngleMort:   ";
  const bool avec_zones = !zones_lues.empty();
  const int nb_mail = lesMail.ListFrontiere().Taille();
  // per master index and zone: node number -> boundaries of the zone holding it
  Tableau<Tableau<std::map<int, std::list<Front*> > > > par_noeud(nb_maillages_maitres);
  for (int i = 1; i <= nb_maillages_maitres; ++i)
  {
    // Filled before anything is added, so the boundaries found here through a node are those of
    // the original zone, not dead-angle ones. Node numbers suffice as keys because each table
    // concerns one master mesh.
    par_noeud(i).Change_taille(fronts_maitres(i).Taille());
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (Front& f : fronts_maitres(i)(z))
      {
        const Tableau<Noeud*>& tn = f.Eleme()->TabNoeud();
        for (int k = 1; k <= tn.Taille(); ++k) par_noeud(i)(z)[tn(k)->Num_noeud()].push_back(&f);
      }
  }

  // edge boundaries, in 3D outside axisymmetry
  if (ParaGlob::Dimension() == 3 && !ParaGlob::AxiSymetrie())
  {
    // The list of edges is created on demand, just before it is read.
    lesMail.CreeListFrontiere_ligne_3D();
    Tableau<std::list<Front>*>& lignes = lesMail.ListFront_ligne_3D();
    for (int i = 1; i <= nb_maillages_maitres; ++i)
    {
      // Mesh number of master i, the inverse of the formula in Front_de_meme_origine.
      const int m = nb_maillages_esclaves + i - nb_maillages_auto_contact;
      if (m > lignes.Taille() || lignes(m) == nullptr)
        continue;
      for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      {
        std::list<Front>& lz = fronts_maitres(i)(z);
        // Size before the additions, kept for the count in the message.
        const std::size_t s0 = lz.size();
        if (avec_zones)
        {
          // The elements that already have a boundary in the zone, and the nodes of the zone. An
          // edge is added only if its element is not among the first and its nodes are all among
          // the second.
          std::set<int> elems, noeuds;
          for (Front& f : lz)
          {
            elems.insert(f.PtEI()->Num_elt_const());
            const Tableau<Noeud*>& tn = f.Eleme()->TabNoeud();
            for (int k = 1; k <= tn.Taille(); ++k) noeuds.insert(tn(k)->Num_noeud());
          }
          for (const Front& L : *lignes(m))
          {
            // Elements are compared by number, which is unique only within a mesh, so the mesh is
            // checked first.
            if (L.NumMail() != m || elems.count(L.PtEI()->Num_elt_const()) != 0)
              continue;
            // The cast serves to reach the node table through a method that is not const; the edge
            // is only read.
            const Tableau<Noeud*>& tn = const_cast<Front&>(L).Eleme()->TabNoeud();
            bool dedans = true;
            for (int k = 1; k <= tn.Taille() && dedans; ++k) dedans = noeuds.count(tn(k)->Num_noeud()) != 0;
            if (!dedans)
              continue;
            // A copy goes into the zone, and the dead-angle mark is put on that copy, so the list
            // of the mesh keeps its edges unmarked.
            lz.push_back(L);
            lz.back().Change_angle_mort(1);
          }
          // The sort brings boundaries of the same origin side by side, as unique needs. The count
          // in the message is taken afterwards and can thus be smaller than the number of edges
          // pushed.
          lz.sort();
          lz.unique(Egal_font);
          if (niveau > 2)
            std::cout << "\n ajout angle mort pour contact: mail. maitre " << m << " : zone de contact: " << z
                      << " : " << (static_cast<long>(lz.size()) - static_cast<long>(s0)) << " frontieres segment  ";
        }
        else
        {
          // Without zones the list covers the whole boundary of the mesh, so no test on the nodes
          // is made; an edge is left out when its element already owns a boundary in the list.
          std::set<const Element*> proprietaires;
          for (Front& f : lz) proprietaires.insert(f.PtEI());
          for (const Front& L : *lignes(m))
            if (proprietaires.count(L.PtEI()) == 0)
            {
              lz.push_back(L);
              lz.back().Change_angle_mort(1);
            }
          if (niveau > 2)
            std::cout << "\n ajout angle mort pour contact: mail. maitre " << m << " : " << (lz.size() - s0)
                      << " frontieres segment  ";
        }
        // a node held on a dead-angle edge that leaves its element (it lies on the edge,
        // the owner's boundary) passes onto a zone face holding that edge
        for (Front& L : lz)
        {
          // The zone may hold edges taken from a reference as well; those are not marked as
          // dead-angle and keep the neighbours they have.
          if (L.Angle_mort() == 0 || L.Eleme()->Type_geom_front() != LIGNE)
            continue;
          const Tableau<Noeud*>& tl = L.Eleme()->TabNoeud();
          // A face holding the edge must hold its first node, so the search is limited to the
          // boundaries around that node.
          for (Front* f : par_noeud(i)(z)[tl(1)->Num_noeud()])
          {
            const Tableau<Noeud*>& tf = f->Eleme()->TabNoeud();
            // Stays true only if the face has each further node of the edge. For an edge 4-7, a
            // face 4-7-9-12 is accepted and a face 4-5-9-12 is not.
            bool tient = true;
            for (int k = 2; k <= tl.Taille() && tient; ++k)
            {
              tient = false;
              for (int j = 1; j <= tf.Taille() && !tient; ++j) tient = tf(j) == tl(k);
            }
            if (tient)
              L.AjoutMitoyen(f);
          }
        }
      }
    }
  }

  // point boundaries at the zone nodes, on the neighbouring elements
  for (int mesh = nb_mail - nb_maillages_maitres + 1, i = 1; mesh <= nb_mail; ++mesh, ++i)
    for (int z = 1; z <= (avec_zones ? fronts_maitres(i).Taille() : 1); ++z)
    {
      // New points are put into this same list, so the nodes and owners are gathered below before
      // anything is added.
      std::list<Front>& lz = fronts_maitres(i)(z);
      // The test for an empty list comes first, because front() must not be called on one.
      if (lz.empty() || lz.front().NumMail() != mesh)
        continue;
      const std::size_t s0 = lz.size();
      std::set<int> noeuds;
      std::set<std::pair<int, int> > proprietaires;
      for (Front& f : lz)
      {
        const Tableau<Noeud*>& tn = f.Eleme()->TabNoeud();
        for (int k = 1; k < tn.Taille(); ++k) noeuds.insert(tn(k)->Num_noeud());
        // The edges added above belong to the list by now, so their elements count as owners and
        // get no point.
        proprietaires.insert({f.PtEI()->Num_elt_const(), f.PtEI()->Num_maillage()});
      }
      std::list<Front*> nouveaux;
      if (mesh <= elements_des_noeuds.Taille() && elements_des_noeuds(mesh) != nullptr)
        for (int n : noeuds)
        {
          const Tableau<List_io<Element*> >& ind = *elements_des_noeuds(mesh);
          // A node number beyond the table has no recorded elements.
          if (n > ind.Taille())
            continue;
          for (Element* e0 : ind(n))
          {
            // An element that already has a boundary in the zone needs no point.
            if (proprietaires.count({e0->Num_elt_const(), e0->Num_maillage()}) != 0)
              continue;
            Tableau<Noeud*>& te = e0->Tab_noeud();
            // Rank of the node within the element, from 1; 0 means not found and rules the element
            // out below.
            int s = 0;
            for (int k = 1; k <= te.Taille() && s == 0; ++k)
              if (te(k)->Num_noeud() == n)
                s = k;
            Element& e = lesMail.Element_LesMaille(mesh, e0->Num_elt_const());
            const Enum_type_geom tg = Type_geom_generique(e.Id_geometrie());
            bool qualifie = true;
            // In axisymmetry points and lines are excluded, in other 3D cases surfaces as well;
            // elsewhere nothing is. A triangle thus gives a point in axisymmetry, but a shell
            // triangle in 3D does not.
            if (ParaGlob::AxiSymetrie())
              qualifie = !(tg == POINT_G || tg == LIGNE);
            else if (ParaGlob::Dimension() == 3)
              qualifie = !(tg == POINT_G || tg == LIGNE || tg == SURFACE);
            if (!qualifie || s == 0)
              continue;
            ElFrontiere* pf = e.Frontiere_points(s, true);
            Enum_type_geom type = POINT_G;
            const int numf = e.Num_frontiere(*pf, type);
            // The mark 1 makes it a dead-angle boundary. Its address is taken at once, while it is
            // still the first of the list, and it stays good when others are pushed before it.
            lz.push_front(Front(*pf, &e, numf, 1));
            Front* nf = &lz.front();
            for (Front* voisin : par_noeud(i)(z)[n])
            {
              // Linked both ways, so the contact can pass from a face to the point and from the
              // point to a face.
              nf->AjoutMitoyen(voisin);
              voisin->AjoutMitoyen(nf);
            }
            nouveaux.push_front(nf);
            if (niveau > 4)
            {
              std::cout << "\n ajout front point: noeud " << te(s)->Num_noeud() << " mail: " << mesh;
              if (avec_zones)
                std::cout << " zone " << z;
              std::cout << " element: " << e.Num_elt_const();
            }
          }
        }
      if (niveau > 2)
      {
        std::cout << "\n ajout angle mort pour contact: mail. maitre " << mesh;
        if (avec_zones)
          std::cout << " : zone de contact: " << z << " : " << (lz.size() - s0) << " frontieres point ";
        else
          std::cout << " : " << (lz.size() - s0) << " frontieres point  ";
      }
      // Each point goes into both lists in the same step, so the two counts must agree; a
      // difference stops the run.
      if (lz.size() - s0 != nouveaux.size())
      {
        std::cout << "\n *** erreur dans la definition des elements point d'angle mort "
                  << " on a deux listes qui les representent mais qui n'ont pas la meme taille " << (lz.size() - s0)
                  << " et " << nouveaux.size() << "\n LesContacts::ElementAngleMort(..";
        Sortie(1);
      }
      // Links the points lying on the same node but on different elements. The double loop meets
      // each pair in both orders, so the links are mutual: three points on one node get two
      // neighbours each.
      for (Front* a : nouveaux)
        for (Front* b : nouveaux)
          if (a != b && a->Eleme()->TabNoeud()(1)->Num_noeud() == b->Eleme()->TabNoeud()(1)->Num_noeud())
            a->AjoutMitoyen(b);
      if (avec_zones && niveau > 7)
      {
        std::cout << "\n liste finale des elements angle mort "
                  << " mail: " << mesh << " zone " << z;
        for (Front* a : nouveaux) a->Affiche(0);
      }
    }
}

// Warns, for each zone and slave mesh, about faces whose corner nodes carry a negative share of a
// uniform pressure. It reads the faces' shape functions instead of testing for element types by
// name.
void LesContacts::Avertit_coins_tendus(LesMaillages& lesMail) const
{
  Tableau<std::list<Front>*>& listFrontiere = lesMail.ListFrontiere();
  for (int z = 1; z <= Nb_zones(); ++z)
    for (int l = 1; l <= nb_maillages_esclaves && l <= listFrontiere.Taille(); ++l)
    {
      // Slave meshes come first in the numbering, so l is both the slave index and the place of
      // its boundary list.
      if (listFrontiere(l) == nullptr || noeuds_esclaves(l).Taille() < z)
        continue;
      // the zone's slave nodes that may come off (a glued node holds a tension)
      std::set<const Noeud*> esclaves;
      const Tableau<Noeud*>& tn = noeuds_esclaves(l)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
        if (code_collage(l)(z).Taille() < m || code_collage(l)(z)(m) == 0)
          esclaves.insert(tn(m));
      if (esclaves.empty())
        continue;
      std::set<const Noeud*> tendus;
      double part_mini = 0.;
      int nb_noeuds_face = 0;
      for (const Front& f : *listFrontiere(l))
      {
        const ElFrontiere* el = f.Eleme_const();
        const Tableau<Noeud*>& nf = el->TabNoeud_const();
        bool dans_zone = nf.Taille() > 0;
        // A face counts only if each of its nodes is a slave node that may come off; one node
        // glued or outside the zone excludes it.
        for (int k = 1; k <= nf.Taille() && dans_zone; ++k) dans_zone = esclaves.count(nf(k)) > 0;
        if (!dans_zone)
          continue;
        // share of each node in a uniform pressure on the reference face
        const ElemGeomC0& geom = el->ElementGeometrique();
        const Tableau<Vecteur>& phi = geom.TaPhi();
        const Vecteur& w = geom.TaWi();
        // The share of node k is the sum over the integration points of weight times shape
        // function k, divided by the sum of the weights. The shares of a face add up to 1.
        double somme_w = 0.;
        for (int g = 1; g <= geom.Nbi(); ++g) somme_w += w(g);
        // Skips a face whose weights cannot serve as divisor, or whose reference geometry has
        // another number of nodes than the face, since k indexes both.
        if (somme_w <= 0. || geom.Nbne() != nf.Taille())
          continue;
        for (int k = 1; k <= nf.Taille(); ++k)
        {
          double part = 0.;
          for (int g = 1; g <= geom.Nbi(); ++g) part += w(g) * phi(g)(k);
          // On an eight-node quadrangle a corner gets -1/12, about -0.083, and a mid-side node
          // 1/3: 4 x (-1/12) + 4 x 1/3 = 1. The corners fall below the threshold. On a six-node
          // triangle the corners get 0, which the tolerance keeps from being flagged through
          // rounding.
          part /= somme_w;
          // the shares are fractions of order 1/nbne: a negative one is a face's own property
          if (part < -1.e-3)
          {
            tendus.insert(nf(k));
            // The most negative share and the size of its face go into the message, while the set
            // counts a corner shared by several faces once.
            if (part < part_mini)
            {
              part_mini = part;
              nb_noeuds_face = nf.Taille();
            }
          }
        }
      }
      if (tendus.empty())
        continue;
      std::cout << "\n *** attention: zone de contact " << z << " : " << tendus.size() << " noeud(s) esclave(s) du maillage "
                << noms_maillages(l) << " sont des coins de faces a " << nb_noeuds_face
                << " noeuds (hexaedres a 20 noeuds, faces quadrangulaires des pentaedres a 15 noeuds) dont la part "
                << "d'une pression uniforme est negative (" << part_mini << " de la charge de la face)"
                << "\n le contact noeud-face, qui ne tire pas, relache ces coins et la force transmise est trop "
                << "faible (poincon de 2 x 2 x 1 hexaedres a 20 noeuds enfonce de 1e-3 sur la meme base : 192.88 N au lieu "
                << "de 210.44 N d'un seul tenant) : prenez sur les faces de contact des hexaedres a 27 noeuds, des "
                << "pentaedres a 15 noeuds par leurs faces triangulaires, ou un esclave lineaire \n";
    }
}

// Stops the run when a slave node has no free position left for the linear condition that contact
// types 1 and 3 put on it. Held nodes are sorted into two groups: those held by imposed values
// alone, and those where a strict equality takes part.
void LesContacts::Refuse_esclaves_tenus(const LesCondLim& lesCondLim)
{
  const int type = ParaAlgoControle::EnVigueur().ContactType();
  // the zones the data name: with none, every node of a slave mesh's boundary is a slave
  // node, those of its clamped sides too, which meet a master only if it reaches them
  if ((type != 1 && type != 3) || zones_lues.empty() || nb_maillages_maitres == 0)
    return;
  const int dim = ParaGlob::Dimension();
  // In axisymmetry the last coordinate is not an unknown of position, so one direction fewer is
  // examined: X1 and X2 in dimension 3.
  const int d = ParaGlob::AxiSymetrie() ? dim - 1 : dim;
  const double temps_fin = ParaAlgoControle::EnVigueur().Tempsfin();
  // The refusal is only noted, so that the messages of all zones and nodes appear before the
  // single stop at the end.
  bool refus = false;
  for (int z = 1; z <= Nb_zones(); ++z)
  {
    // the held nodes of the zone by mesh, each once
    std::map<int, std::set<int> > tenus;
    for (int l = 1; l <= nb_maillages_esclaves; ++l)
    {
      if (noeuds_esclaves(l).Taille() < z)
        continue;
      const Tableau<Noeud*>& tn = noeuds_esclaves(l)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        // a glued node takes a condition in each free direction only: held everywhere, none
        if (code_collage(l)(z).Taille() >= m && code_collage(l)(z)(m) != 0)
          continue;
        // Stays true as long as each direction examined is held, and the loop ends at the first
        // free one. With X blocked, Y eliminated by equality 4 and Z free, the node passes; if Z
        // is blocked too, it is refused and equality 4 is named in the message.
        bool tenu = true;
        int egalite = 0;
        bool par_blocage = false;
        std::string lieu;
        for (int k = 1; k <= d && tenu; ++k)
        {
          // Relies on the position unknowns following one another in the enumeration from X1 on.
          const Enum_ddl x = static_cast<Enum_ddl>(X1 + k - 1);
          if (lesCondLim.Tenu_partout(*tn(m), x, temps_fin))
          {
            par_blocage = true;
            continue;
          }
          // Asked only for a direction that is not blocked throughout. The result 0 means no
          // equality eliminates it, so the direction is free.
          const int e = lesCondLim.Egalite_eliminant(*tn(m), x, lieu);
          tenu = e != 0;
          if (e != 0)
            egalite = e;
        }
        // Nodes held by imposed values alone are collected, so that one message lists them by
        // mesh, sorted and without repeats.
        if (tenu && egalite == 0)
          tenus[tn(m)->Num_Mail()].insert(tn(m)->Num_noeud());
        else if (tenu)
        {
          // a strict equality eliminates what the supports leave
          refus = true;
          // egalite holds the last equality found over the directions, and serves here as an index
          // in the table of linear conditions.
          const I_O_Condilineaire& C = lesCondLim.Tab_iocondiline()(egalite);
          std::cout << "\n *** erreur: zone de contact " << z << " : le noeud esclave " << tn(m)->Num_noeud()
                    << " du maillage " << Nom_maillage(noms_maillages, tn(m)->Num_Mail())
                    << " a toutes ses positions eliminees a tout instant par la condition lineaire stricte_egalite_ "
                    << "de la reference " << C.NomRef() << (par_blocage ? " et les blocages" : "")
                    << " : avec CONTACT_TYPE " << type << " (conditions lineaires) la condition de contact d'un "
                    << "noeud esclave elimine une de ses positions, il n'en reste aucune ; liez ce noeud par "
                    << "une condition explicite sur une seule composante, prenez-le comme noeud associe d'un "
                    << "noeud principal libre, ou prenez CONTACT_TYPE 2 (penalisation)" << lieu;
          Affiche_origine_zone(z);
          std::cout << std::endl;
        }
      }
    }
    for (const auto& mt : tenus)
    {
      refus = true;
      const bool un = mt.second.size() == 1;
      std::cout << "\n *** erreur: zone de contact " << z << " : " << (un ? "le noeud esclave" : "les noeuds esclaves");
      for (int n : mt.second) std::cout << " " << n;
      std::cout << " du maillage " << Nom_maillage(noms_maillages, mt.first)
                << (un ? " a toutes ses" : " ont toutes leurs") << " positions imposees par les blocages (";
      // Builds the names of the directions from the letter X: UX UY for d = 2, UX UY UZ for d = 3.
      for (int k = 1; k <= d; ++k) std::cout << (k > 1 ? " " : "") << "U" << static_cast<char>('X' + k - 1);
      std::cout << " a tout instant) : avec CONTACT_TYPE " << type << " (conditions lineaires) la condition de "
                << "contact d'un noeud esclave elimine une de ses positions, il n'en reste aucune ; liberez une "
                << "direction de " << (un ? "ce noeud" : "ces noeuds") << " dans les blocages, ou prenez "
                << "CONTACT_TYPE 2 (penalisation), avec laquelle un noeud tenu pousse la face maitre";
      Affiche_origine_zone(z);
      std::cout << std::endl;
    }
  }
  if (refus)
    Sortie(1);
}

// Moves the slave nodes of code 2 onto the nearest master boundary found within the search
// distance. Passes are repeated until one moves no node, since a moved node can belong to a
// boundary on which others are projected.
void LesContacts::Suppression_gap_pour_noeud_collant()
{
  bool avec_code_2 = false;
  for (const Quatre_string_un_entier& z : zones_lues) avec_code_2 = avec_code_2 || z.n == 2;
  // Nothing is done, and no node is moved, unless a zone carries code 2.
  if (!avec_code_2)
    return;
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int niveau = Permet_affichage();
  if (niveau > 2)
    std::cout << "\n >>>> Suppression_gap_pour_noeud_collant : ";
  const int nz = Nb_zones();
  // The same distance limits the box test and the accepted projections.
  const double R = std::abs(pa.DistanceMaxiAuPtProjete());
  int passe = 1;
  bool fini = false;
  do
  {
    // Assumes the pass will be the last; any node moved during it sets this back to false.
    fini = true;
    if (niveau > 2)
      std::cout << "\n boucle : " << passe << std::flush;
    for (int i = 1; i <= nb_maillages_esclaves; ++i)
      for (int z = 1; z <= nz; ++z)
      {
        const Tableau<Noeud*>& tn = noeuds_esclaves(i)(z);
        const Tableau<int>& tc = code_collage(i)(z);
        int bouges = 0;
        double dmax = 0.;
        for (int k = 1; k <= tn.Taille(); ++k)
        {
          if (tc(k) != 2)
            continue;
          Noeud* P = tn(k);
          *num_noeud_courant = P->Num_noeud();
          *num_element_courant = 0;
          // Asked again for each node, after the current node number is set, because a level
          // function may depend on it.
          const int niv = Permet_affichage(&grandeurs_courantes);
          // A copy of the position before the move, still needed for the message once the node has
          // been changed.
          const Coordonnee X0 = P->Coord0();
          std::vector<std::pair<Coordonnee, Front*> > candidats;
          for (int m = 1; m <= nb_maillages_maitres; ++m)
          {
            bool touche = false;
            for (Front& F : fronts_maitres(m)(z))
            {
              if (niv > 6)
                std::cout << "\n test boite d'encombrement: noeud " << X0 << "\n min: " << F.Encom_mini_FR()
                          << "\n max: " << F.Encom_maxi_FR();
              // The box test is a quick filter; the projection is computed only for boundaries
              // near enough to matter.
              if (F.In_boite_emcombrement_front(X0, R))
              {
                touche = true;
                if (niv > 6)
                  std::cout << "\n test positif boite d'encombrement: ";
                Coordonnee Q;
                // A boundary on which the projection fails gives no candidate.
                if (F.Eleme()->Projection_normale(X0, Q))
                  candidats.push_back({Q, &F});
              }
              else if (niv > 6)
                std::cout << "\n test negatif boite d'encombrement: ";
            }
            if (!touche && niv > 3)
              std::cout << "\n aucune boite d'encombrement ne contient le noeud "
                        << " Noe: " << P->Num_noeud() << " mail: " << P->Num_Mail() << " (zone" << z << ")"
                        << " coordonnees: " << X0;
          }
          bool trouve = false;
          Coordonnee B = X0;
          // Starting from R and comparing strictly, the search keeps only projections nearer than
          // R. With R = 0.5 and distances 0.7, 0.3 and 0.3 the second is kept; on a tie the first
          // found stays.
          double d = R;
          Front* meilleur = nullptr;
          if (!candidats.empty())
          {
            if (niv > 5)
              std::cout << "\n " << candidats.size() << " proj trouvees   "
                        << " Noe: " << P->Num_noeud() << " mail: " << P->Num_Mail() << " (zone" << z << ")";
            for (auto& c : candidats)
            {
              const double delta = (X0 - c.first).Norme();
              if (niv > 5)
                std::cout << " dist: " << delta;
              if (delta < d)
              {
                B = c.first;
                d = delta;
                trouve = true;
                meilleur = c.second;
              }
            }
            // a node counts as moved only when it was moved (or already lies on the
            // surface); one that no projection reaches within R keeps its place
            if (trouve && d > 10. * pa.Precision_pt_sur_front(meilleur->Eleme()->MaxDiagonale_tdt()))
            {
              // The three positions of the node are changed together, so the move becomes part of
              // the starting geometry and produces no displacement.
              P->Change_coord0(B);
              P->Change_coord1(B);
              P->Change_coord2(B);
              // Only a real move asks for another pass. A node already within ten times the
              // surface precision is counted but left in place, which lets the loop end.
              fini = false;
              bouges++;
              dmax = std::max(dmax, d);
              if (niv > 3)
                std::cout << "\n suppression gap=(" << d << ") du noeud " << P->Num_noeud() << " du maillage "
                          << P->Num_Mail() << " (zone " << z << ")";
              if (niv > 4)
              {
                std::cout << "\n ancienne coordonnee " << X0 << " nouvelle " << B;
                meilleur->Affiche(0);
              }
            }
            else if (trouve)
              bouges++;
          }
          // Said on the first pass only, to avoid the same message at each repetition.
          if (!trouve && passe == 1 && niv > 3)
            std::cout << "\n pas de projection trouvee donc de suppression gap du noeud " << P->Num_noeud()
                      << " du maillage" << P->Num_Mail() << " (zone " << z << ")";
        }
        if (niveau > 2)
        {
          if (bouges > 0)
            std::cout << "\n zone: " << z << ", " << bouges << " suppression(s) de gap, maxi_distance= " << dmax
                      << "( passage" << passe << ")";
          // The nodes not counted in bouges are the ones without a projection and those of another
          // code.
          if (passe == 1 && tn.Taille() - bouges != 0)
            std::cout << "\n  zone: " << z << ", *** attention pour " << (tn.Taille() - bouges)
                      << " noeud(s) pas de projection trouvee !! ";
        }
      }
    // The number is raised before the test, so at most nine passes are made: after the ninth,
    // passe is 10 and the loop ends even if a node was still moved.
    passe++;
  } while (!fini && passe < 10);
}

// Looks for slave nodes lying inside an element that carries a master boundary before the first
// increment. Such a node gives a message, depending on the print level, and the calculation goes
// on; only an element that cannot be computed stops the run.
void LesContacts::Verification()
{
  const int nz = Nb_zones();
  const int niveau = Permet_affichage();
  if (niveau > 4)
    std::cout << "\n -- LesContacts::Verification: ";
  // Brings the boxes of the master boundaries up to date at time t, with no enlargement.
  for (int i = 1; i <= nb_maillages_maitres; ++i)
    for (int z = 1; z <= fronts_maitres(i).Taille(); ++z)
      for (Front& f : fronts_maitres(i)(z)) f.Boite_encombrement_frontiere(TEMPS_t, 0.);
  const int dim = ParaGlob::Dimension();
  for (int k = 1; k <= nb_maillages_esclaves; ++k)
    for (int z = 1; z <= std::min(nz, noeuds_esclaves(k).Taille()); ++z)
    {
      const Tableau<Noeud*>& tn = noeuds_esclaves(k)(z);
      for (int m = 1; m <= tn.Taille(); ++m)
      {
        Noeud* X = tn(m);
        // The position at time t, the same instant as that of the Interne_t test.
        const Coordonnee P = X->Coord1();
        for (Element* e : elements_porteurs)
        {
          // A node of the carrying element itself ends the search for this node: the elements
          // further on in the list are not examined.
          if (Element_contient_noeud(e, X))
            break;
          // The box test comes first because it is cheap. In 3D only volume elements are examined,
          // as the others enclose no space.
          const bool examine =
            e->In_boite_emcombrement_elem(P, 0.) && (dim != 3 || Type_geom_generique(e->Id_geometrie()) == VOLUME);
          if (!examine)
            continue;
          *num_noeud_courant = X->Num_noeud();
          *num_element_courant = 0;
          int interne = 0;
          try
          {
            interne = e->Interne_t(P, nullptr);
          }
          catch (ErrInverseSinguliere&)
          {
            // no step to cut before the first increment: the element is named and the run stops
            const bool fr = ParaGlob::Francais();
            const Element::Signature sig = e->Signature_element();
            std::cout << (fr ? "\n *** erreur: l'element " : "\n *** error: the element ") << e->Num_elt_const()
                      << " (" << Nom_geom(sig.id_geom) << " " << Nom_interpol(sig.id_interpol)
                      << (sig.infos_annexes.empty() ? "" : " ") << sig.infos_annexes
                      << (fr ? ") du maillage " : ") of the mesh ") << Nom_maillage(noms_maillages, e->Num_maillage())
                      << (fr ? " ne peut pas etre calcule : sa metrique est singuliere a l'interieur de l'element "
                               "(il est ecrase ou retourne en partie), on ne peut pas savoir si le noeud esclave "
                             : " cannot be computed: its metric is singular inside the element (it is crushed or "
                               "partly turned inside out), whether the slave node ")
                      << X->Num_noeud() << (fr ? " du maillage " : " of the mesh ")
                      << Nom_maillage(noms_maillages, X->Num_Mail())
                      << (fr ? " est a l'interieur" : " lies inside cannot be told")
                      << "\n LesContacts::Verification() " << std::endl;
            Sortie(1);
          }
          if (interne == 1)
          {
            // The level is asked anew because the current node was set just before; it decides on
            // the message alone.
            const int niv = Permet_affichage(&grandeurs_courantes);
            if (niv > 2)
            {
              std::cout << "\n attention, noeud esclave dans elem. "
                        << "avant incre. 1 charge"
                        << "\n LesContacts::Verification() ";
              if (niv > 3)
                std::cout << "\n LesContacts::Verification(..)";
              std::cout << "\n -> noeud " << X->Num_noeud() << " du maillage " << X->Num_Mail() << " dans l'element "
                        << e->Num_elt_const() << " du maillage " << e->Tab_noeud()(1)->Num_Mail();
              // The code table runs parallel to the table of slave nodes, so the index m serves
              // both.
              if (code_collage(k)(z)(m) != 0)
                std::cout << " (contact collant) ";
              if (niv > 4)
                std::cout << "\n coordonnees noeud : " << X->Coord0() << "\n boite d'encombrement de l'element : "
                          << "\n premier : " << e->RecupBoite_encombre_element().Premier()
                          << "\n second  : " << e->RecupBoite_encombre_element().Second();
            }
          }
        }
      }
    }
}
