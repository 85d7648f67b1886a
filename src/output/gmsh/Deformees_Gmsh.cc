// Deformed-shape order of the Gmsh output.
#include "output/gmsh/Deformees_Gmsh.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "nodes/Ddl.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/ListeAlertesCVisu.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "output/gmsh/Visualisation_Gmsh.h"

namespace
{
// Draws the nodal displacement, velocity and acceleration into Gmsh result files, and keeps the
// settings that choose them. The settings come from the console menu or from a .CVisu block;
// ExeOrdre then reads them at each increment. Increment 0 writes mesh heads only, later increments
// write views, through VueNoeuds or VueAncienFormat according to the format held by the iso-value
// order. The links to that order and to the initial mesh order must therefore be set before
// drawing. Alert bounds and alert names sit in two parallel lists, so each change has to touch
// both.
const char* const kDebutDeformeeGmsh = "debut_deformee";
}  // namespace

namespace
{
// Bound on the alert lines of one block.
const long kNbAlertesMax = 1000000;
}  // namespace

Deformees_Gmsh::Deformees_Gmsh()
  : OrdreVisu("..........................................deformee", "visualisation des deformee", "de")
{
}

// The name is looked up among the files the reader reports as open before its stream is requested.
// A missing file costs only that quantity: the caller gets null, skips its view and goes on with
// the others.
std::ostream* Deformees_Gmsh::Flux(UtilLecture& entreePrinc, const std::string& nom)
{
  const std::list<std::string>& ouverts = entreePrinc.Noms_base_fichiers_gmsh();
  if (std::find(ouverts.begin(), ouverts.end(), nom) == ouverts.end())
  {
    std::cout << "\n **** warning: le fichier resultat Gmsh de " << nom
              << " n'est pas ouvert, pas de sortie pour cette grandeur ";
    return nullptr;
  }
  return entreePrinc.Sort_resultat_Gmsh(nom);
}

void Deformees_Gmsh::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                              LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                              UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                              const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // Nothing is drawn while the order is inactive or while the meshes or the initial mesh order are
  // missing; the latter supplies the node offsets used in both formats.
  if (!actif || lesMail == nullptr || mailInitial == nullptr)
    return;
  // Without a linked iso-value order the new format is assumed.
  const bool ancien = (isovaleurs_Gmsh != nullptr) && isovaleurs_Gmsh->Use_hold_gmsh_format();
  if (incre == 0)
  {
    // the mesh block heads each file once: the drivers draw increment 0 first after opening
    // the files, whatever the kind of the increments that follow
    if (!ancien)
    {
      // The list holds addresses of the name members, so the loop below handles one to three files
      // alike: the displacement always, the other two only when requested.
      std::list<const std::string*> noms{&nom_deplace};
      if (sortie_vitesse)
        noms.push_back(&nom_vitesse);
      if (sortie_acceleration)
        noms.push_back(&nom_acceleration);
      // Maillage_a_ecrire is asked first, so Flux, with its warning, is reached only for a file
      // that still needs its mesh block.
      for (const std::string* nom : noms)
        if (std::ostream* sort = mailInitial->Maillage_a_ecrire(*nom) ? Flux(entreePrinc, *nom) : nullptr)
          mailInitial->sortie_maillage_initial(tab_mail, lesMail, *sort);
    }
    // In the legacy format increment 0 ends here too, with nothing written by this order.
    return;
  }
  if (ancien)
  {
    // Only the displacement has a legacy view; the velocity and acceleration flags have no effect
    // on this path.
    if (std::ostream* sort = Flux(entreePrinc, nom_deplace))
      VueAncienFormat(*sort, tab_mail, lesMail, incre);
    return;
  }
  // The three views go to separate files and each stream is tested on its own, so one unopened
  // file does not stop the other two.
  if (std::ostream* sort = Flux(entreePrinc, nom_deplace))
    VueNoeuds(entreePrinc, *sort, 1, tab_mail, lesMail, incre);
  if (sortie_vitesse)
    if (std::ostream* sort = Flux(entreePrinc, nom_vitesse))
      VueNoeuds(entreePrinc, *sort, 2, tab_mail, lesMail, incre);
  if (sortie_acceleration)
    if (std::ostream* sort = Flux(entreePrinc, nom_acceleration))
      VueNoeuds(entreePrinc, *sort, 3, tab_mail, lesMail, incre);
}

// Writes one view: a head announcing three components, one row per node of the chosen meshes, then
// the closing keyword. Every row carries three values whatever the space dimension, because the
// head promises 3.
void Deformees_Gmsh::VueNoeuds(UtilLecture& entreePrinc, std::ostream& sort, int cas,
                               const Tableau<int>& tab_mail, LesMaillages* lesMail, int incre) const
{
  const VariablesTemps* vt = ParaGlob::Variables_de_temps();
  // Time falls back to 0 when no time variables exist.
  const double temps = (vt != nullptr) ? vt->TempsCourant() : 0.;
  const std::string& nom = (cas == 1) ? nom_deplace : (cas == 2) ? nom_vitesse : nom_acceleration;
  isovaleurs_Gmsh->EnteteNodeData(entreePrinc, sort, incre, temps, nom, 3);
  const int dim = ParaGlob::Dimension();
  const int nb_digit = ParaGlob::NbdigdoGR();
  // Used for cas 2 and 3 only; the displacement branch leaves the loop body before reading it.
  const Enum_ddl premier = (cas == 2) ? V1 : GAMMA1;
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    const int m = tab_mail(p);
    // Node numbers restart in each mesh, so an offset makes them unique in the file: node 5 of a
    // mesh whose offset is 100 is written as 105. The mesh block must use the same offsets for the
    // values to land on the right nodes.
    const int decal = mailInitial->DecalNumNoeud(m);
    const int nbn = lesMail->Nombre_noeud(m);
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& no = lesMail->Noeud_LesMaille(m, j);
      sort << "\n" << no.Num_noeud() + decal << " ";
      if (cas == 1)
      {
        // The displacement is the position at t+dt minus the initial one. A node without a
        // position at t+dt still gets a row, filled with zeros.
        if (no.ExisteCoord2())
        {
          const Coordonnee d = *no.Coord2() - no.Coord0();
          d.Affiche(sort, nb_digit);
          // Pads to three components: in dimension 2 the loop runs once, for k = 2, and adds a
          // single zero.
          for (int k = d.Dimension(); k < 3; ++k)
            sort << " 0. ";
        }
        else
          sort << " 0. 0. 0. ";
        continue;
      }
      // velocity (V1..V3) or acceleration (GAMMA1..GAMMA3) at t+dt, zero when absent
      Coordonnee v(3);
      // Last component to read, with the dimension clamped to 1..3: in dimension 2 the velocity
      // gives V1 + 2 - 1, that is V2. This arithmetic needs V1..V3 and GAMMA1..GAMMA3 to be
      // consecutive in Enum_ddl.
      const Enum_ddl dernier = static_cast<Enum_ddl>(premier + std::min(std::max(dim, 1), 3) - 1);
      // Only the last component is tested before all of them are read. When it is absent, v keeps
      // its three initial components and the node still has its row.
      if (no.Existe_ici(dernier))
        for (int k = 1; k <= std::min(std::max(dim, 1), 3); ++k)
          v(k) = no.Ddl_noeud_tdt(static_cast<Enum_ddl>(premier + k - 1)).Valeur();
      v.Affiche(sort, nb_digit);
    }
  }
  sort << "\n$EndNodeData \n";
}

// The coordinates of the increment are written first, then a view whose elements refer to them by
// offset node number. Each element lists its node references in parentheses, followed by one
// displacement triple per node in braces.
void Deformees_Gmsh::VueAncienFormat(std::ostream& sort, const Tableau<int>& tab_mail, LesMaillages* lesMail,
                                     int incre) const
{
  sort << "\n//------------------- increment " << incre << " ----------------------------\n";
  isovaleurs_Gmsh->SortieDefCoordonnees_old_format(sort, incre, tab_mail.Taille(), tab_mail, lesMail);
  isovaleurs_Gmsh->EnteteView(sort, incre, nom_deplace, 0);
  const Tableau<std::string>& vect = Isovaleurs_Gmsh::TabScalVecTensGmsh().vect;
  const Tableau<Tableau<int> >& ordre = Visualisation_Gmsh::Tab_GmshKor();
  const Tableau<Tableau<int> >& codes = mailInitial->TabEgmsh();
  const int dim = ParaGlob::Dimension();
  int nb_sautes = 0;
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    const int m = tab_mail(p);
    const int decal = mailInitial->DecalNumNoeud(m);
    const int nbe = lesMail->Nombre_element(m);
    for (int j = 1; j <= nbe; ++j)
    {
      // elements without a code of the legacy views are left out, not the whole output
      const int t = (p <= codes.Taille() && j <= codes(p).Taille()) ? codes(p)(j) : 0;
      if (t < 1 || t > vect.Taille())
      {
        ++nb_sautes;
        continue;
      }
      const Tableau<Noeud*>& tn = lesMail->Element_LesMaille_const(m, j).Tab_noeud_const();
      // Maps the Gmsh position of a node to its position in the element. The loops on k and l both
      // go through it, so the nth triple belongs to the nth node reference; changing the order in
      // one loop alone would attach values to the wrong nodes.
      const Tableau<int>& o = ordre(t);
      const int n = o.Taille();
      sort << "\n" << vect(t) << "(";
      // The flag k == n tells the callee that this is the last reference of the element.
      for (int k = 1; k <= n; ++k)
        isovaleurs_Gmsh->SortieUseUneCoordonnee(incre, sort, k == n, tn(o(k))->Num_noeud() + decal);
      for (int l = 1; l <= n; ++l)
      {
        const Noeud& no = *tn(o(l));
        Coordonnee d(no.Coord0().Dimension());
        if (no.ExisteCoord2())
          d = *no.Coord2() - no.Coord0();
        // Components beyond the size of the vector are taken as 0, so d is not read out of range.
        const double x = (d.Dimension() >= 1) ? d(1) : 0., y = (d.Dimension() >= 2) ? d(2) : 0.,
                     z = (d.Dimension() >= 3) ? d(3) : 0.;
        if (dim == 3)
          sort << x << ", " << y << ", " << z;
        else if (dim == 2)
          sort << x << ", " << y << ", 0. ";
        else
          sort << x << ", 0. , 0. ";
        // The last triple closes the element. With two nodes in dimension 3 the values read x, y,
        // z, x, y, z};.
        sort << ((l == n) ? "};" : ", ");
      }
    }
  }
  sort << "\n }; " << std::endl;
  // Skipped elements are counted and reported once, rather than with one message per element.
  if (nb_sautes != 0)
    std::cout << "\n **** warning: " << nb_sautes
              << " element(s) sans type de vue dans l'ancien format Gmsh, non sortis dans la deformee ";
}

// ------------------------------------------------------------------ menu

void Deformees_Gmsh::ChoixOrdre()
{
  // A quantity is offered as soon as one mesh has its first component among its nodal degrees of
  // freedom. Without a linked iso-value order neither is offered.
  bool vitesse_dispo = false, acceleration_dispo = false;
  if (isovaleurs_Gmsh != nullptr)
  {
    const Tableau<List_io<Ddl_enum_etendu> >& t = isovaleurs_Gmsh->Tabnoeud_type_ddl();
    for (int m = 1; m <= t.Taille(); ++m)
      for (const Ddl_enum_etendu& d : t(m))
      {
        if (d == Ddl_enum_etendu(V1))
          vitesse_dispo = true;
        if (d == Ddl_enum_etendu(GAMMA1))
          acceleration_dispo = true;
      }
  }
  std::cout << "\n ----> preparation de la visualisation des deformees"
            << "\n  parametre par defaut ? : pas de limites d'alerte sur les deplacements ,";
  if (vitesse_dispo)
    std::cout << "\n vitesse ";
  if (acceleration_dispo)
    std::cout << "et  acceleration ";
  std::cout << "   (rep 'o') pour accepter ces parametres sinon autre " << "\n reponse ? ";
  // An empty answer counts as "o", which skips the whole menu and leaves the current settings as
  // they are.
  const std::string rep = lect_return_defaut(false, "o");
  if (rep != "o")
  {
    // choices 3 and 4 when both are offered, 3 for the one offered otherwise
    const int choix_vitesse = vitesse_dispo ? 3 : -1;
    // The numbers stay contiguous. With both quantities offered, velocity is 3 and acceleration 4;
    // with acceleration alone it takes 3 and maxi is 3; with neither, maxi stays at 2.
    const int choix_acceleration = acceleration_dispo ? (vitesse_dispo ? 4 : 3) : -1;
    const int maxi = std::max(2, std::max(choix_vitesse, choix_acceleration));
    for (;;)
    {
      // The try block is inside the loop, so a failed conversion brings the user back to the menu
      // instead of ending the order.
      try
      {
        std::cout << "\n (0) fin modif" << "\n (1) nouvelle definition de limites d'alerte?   "
                  << "\n (2) effacer une limites d'alerte existante ?   ";
        if (vitesse_dispo)
          std::cout << "\n (" << choix_vitesse << ") sortie de la vitesse aux noeuds ?   ";
        if (acceleration_dispo)
          std::cout << "\n (" << choix_acceleration << ") sortie de l'acceleration aux noeuds ?   ";
        std::cout << "\n \n reponse ? ";
        const std::string r = lect_return_defaut(false, "0");
        if (r == "fin_prog")
          Sortie(1);
        const int n = ChangeEntier(r);
        if (n == 0)
          break;
        if (n == 1)
        {
          std::cout << "\n donnez une borne inferieur "
                    << "\n (rep un reel ou 'no' pour utiliser le minimum total des valeurs ";
          const std::string a = lect_chaine();
          double mini = 0., maxi_b = 0.;
          if (a == "no")
          {
            mini = -ConstMath::trespetit;
            std::cout << "\n donnez une borne superieur (rep un reel) ";
            // A conversion that throws here or below leaves before anything is stored, so an
            // abandoned entry does not change the lists.
            maxi_b = ChangeReel(lect_chaine());
          }
          else
          {
            mini = ChangeReel(a);
            std::cout << "\n donnez une borne superieur "
                      << "\n (rep un reel ou 'no' pour utiliser le maximum total des valeurs ";
            const std::string b = lect_chaine();
            maxi_b = (b == "no") ? ConstMath::tresgrand : ChangeReel(b);
          }
          std::cout << "\n donnez le nom que vous voulez donner a ces limites: ";
          std::string nom = lect_chaine();
          // the name is one word of the .CVisu record: blanks become '_', none is no range
          std::replace_if(nom.begin(), nom.end(), [](char ch) { return ch == ' ' || ch == '\t'; }, '_');
          if (nom.empty())
            std::cout << "\n pas de nom, la limite n'est pas enregistree ";
          else
          {
            // Bounds and name are appended together, once both conversions have succeeded and the
            // name is known not to be empty. This keeps the two lists the same length, which the
            // loops that walk them in parallel rely on.
            list_alerte.emplace_back(mini, maxi_b);
            nom_alerte.push_back(nom);
          }
        }
        else if (n == 2)
        {
          std::cout << "\n liste actuelle des alertes enregistrees ";
          int k = 0;
          auto it_nom = nom_alerte.begin();
          for (const DeuxDoubles& a : list_alerte)
            std::cout << "\n(" << ++k << ") " << *(it_nom++) << a.un << " " << a.deux << " ";
          std::cout << "\n donnez le numero d'alerte a supprimer ";
          const int s = ChangeEntier(lect_chaine());
          // Numbers shown to the user start at 1. A number outside the list is ignored and the
          // menu comes back.
          if (s >= 1 && s <= static_cast<int>(list_alerte.size()))
          {
            // The same rank is erased from both lists: answer 2 advances one step from begin() in
            // each, so the remaining names still match their bounds.
            list_alerte.erase(std::next(list_alerte.begin(), s - 1));
            nom_alerte.erase(std::next(nom_alerte.begin(), s - 1));
          }
        }
        else if (n == choix_vitesse)
        {
          std::cout << "\n ajout de la vitesse en sortie ";
          // The menu can only switch this output on; going back to 0 takes a .CVisu block with
          // avec_vitesse= 0.
          sortie_vitesse = 1;
        }
        else if (n == choix_acceleration)
        {
          std::cout << "\n ajout de l'accélération en sortie ";
          sortie_acceleration = 1;
        }
        else
          std::cout << "\n Erreur on attendait un entier entre 0 et " << maxi << " !!, "
                    << "\n redonnez une bonne valeur" << "\n ou taper fin_prog pour arreter le programme";
      }
      catch (...)
      {
        // Called first, so that a request to stop the program is not reported as a typing error.
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots cles proposés !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
  }
  // Reached both after the default answer and after choice 0.
  OrdreVisu::ChoixOrdre();
}

// ------------------------------------------------------------------ .CVisu block

void Deformees_Gmsh::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres de deformee: ---------------- "
       << "\n debut_deformee  #  un mot cle de debut de liste";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n # definition des alertes: deb_list_alerte " << "\n # un mot clef de debut "
       << "\n # puis deux nombres: un mini et un maxi, et un nom " << "\n # un mot clef de fin: fin_list_alerte "
       << "\n deb_list_alerte ";
  // One record per range, as lower bound, upper bound and name, for instance "-0.5 2 limite1". The
  // name must stay a single word, since the reader takes it as the third word.
  auto it_nom = nom_alerte.begin();
  for (const DeuxDoubles& a : list_alerte)
    sort << "\n" << a.un << " " << a.deux << " " << *(it_nom++) << " ";
  // Both flags share one record, and the blank after each equals sign matters: the reader extracts
  // four separate words.
  sort << "\n fin_list_alerte  " << "\n avec_vitesse= " << sortie_vitesse
       << " avec_acceleration= " << sortie_acceleration << " # 1 ou 0 pour la sortie si disponible ";
  sort << "\n fin_deformee " << " #   un mot cle de fin  \n";
}

// Reads the block record by record until fin_deformee. Alerts and output flags are all or nothing:
// any failure puts back the values held on entry, and apart from a request to stop, the error is
// reported without being passed on to the caller.
void Deformees_Gmsh::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // The current record is not for this order, so it is left unread for another one.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutDeformeeGmsh) == std::string::npos)
    return;
  // Copies are taken before the first change, since the records below modify the members directly.
  const std::list<DeuxDoubles> sauve_alerte(list_alerte);
  const std::list<std::string> sauve_nom(nom_alerte);
  const int sauve_vitesse = sortie_vitesse, sauve_acceleration = sortie_acceleration;
  auto restaure = [&] {
    list_alerte = sauve_alerte;
    nom_alerte = sauve_nom;
    sortie_vitesse = sauve_vitesse;
    sortie_acceleration = sauve_acceleration;
  };
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    // The test at the top only looks for the keyword inside the record; here the whole first word
    // must match. A record starting with debut_deformee2 passes the first test and is refused
    // here. Nothing has been changed yet, so there is nothing to restore.
    if (mot != kDebutDeformeeGmsh)
    {
      std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_deformee "
                << " on ne tiens pas compte  des parametres fournies !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebutDeformeeGmsh);
      return;
    }
    Lect_para_OrdreVisu_general(entreePrinc);
    while (entreePrinc.ligne_filtree_CVisu.find("fin_deformee") == std::string::npos)
    {
      // This is a reference to the reader's current record, not a copy, so messages that quote it
      // must come before the move to the next record.
      const std::string& ligne = entreePrinc.ligne_filtree_CVisu;
      if (ligne.find("fin_fichier_commande_visu") != std::string::npos ||
          ligne.find("fin_visualisation_") != std::string::npos)
      {
        // the end of the manager's block or of the whole file also ends the block, left to
        // the caller
        std::cout << "\n **** warning: bloc debut_deformee sans le mot cle fin_deformee";
        entreePrinc.Erreur_ordre_CVisu(kDebutDeformeeGmsh);
        restaure();
        return;
      }
      if (ligne.find("deb_list_alerte") != std::string::npos)
      {
        // This branch does not move to the next record itself: the loop counts on Lecture to have
        // advanced past the list. The lambda checks each range and fills the two bounds.
        ListeAlertesCVisu::Lecture(entreePrinc, kNbAlertesMax, list_alerte, nom_alerte,
                                   [](const std::string& a, const std::string& b, const std::string& nom, double& x,
                                      double& y) {
                                     // An empty name means that the record had fewer than three
                                     // words. The throw abandons the whole block, not just this
                                     // range.
                                     if (nom.empty())
                                     {
                                       std::cout << "\n lecture d'une alerte ( " << a
                                                 << " ) incomplete: on attendait deux bornes et un nom ";
                                       throw UtilLecture::ErrNouvelEnregCVisu(-1);
                                     }
                                     // bounds that are not finite reals are refused, not read as 0
                                     if (!ListeAlertesCVisu::Reel(a, x) || !ListeAlertesCVisu::Reel(b, y))
                                     {
                                       std::cout << "\n lecture d'une alerte ( " << a << " " << b
                                                 << " ) : on attendait deux bornes reelles puis un nom ";
                                       throw UtilLecture::ErrNouvelEnregCVisu(-1);
                                     }
                                     return true;
                                   });
      }
      else if (ligne.find("avec_vitesse=") != std::string::npos)
      {
        std::string m1, m2, v, a;
        *entreePrinc.flot_donnee_CVisu >> m1 >> v >> m2 >> a;
        // The comparison is on whole words: "avec_vitesse=1" without a blank is refused, as is any
        // value other than 0 or 1. Both flags are checked before either is assigned.
        if (m1 != "avec_vitesse=" || m2 != "avec_acceleration=" || (v != "0" && v != "1") || (a != "0" && a != "1"))
        {
          std::cout << "\n lecture de avec_vitesse= 0|1 avec_acceleration= 0|1 , on a lue ( " << ligne << " ) ";
          throw UtilLecture::ErrNouvelEnregCVisu(-1);
        }
        sortie_vitesse = (v == "1");
        sortie_acceleration = (a == "1");
        entreePrinc.NouvelleDonneeCVisu();
      }
      else
      {
        // An unknown record costs a warning only, unlike a malformed known one, which cancels the
        // block.
        std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_deformee : " << ligne
                  << " , on passe a la suite ";
        entreePrinc.NouvelleDonneeCVisu();
      }
    }
    // Steps past fin_deformee so that the caller finds the record following the block.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    // As in the menu, a request to stop must get through before the error is treated as a bad
    // block.
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    entreePrinc.Erreur_ordre_CVisu(kDebutDeformeeGmsh);
    // Ranges read before the failing record are dropped too, so a half-read list is not kept.
    restaure();
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Deformees_Gmsh::Lecture_parametres_OrdreVisu(..";
  }
}

const char* Deformees_Gmsh::Mot_debut_CVisu() const { return kDebutDeformeeGmsh; }
