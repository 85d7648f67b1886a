// Manager of the Gmsh output: orders, menu, drawing of an increment, file heads, .CVisu block.
#include "output/gmsh/Visualisation_Gmsh.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/gmsh/Deformees_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"

namespace
{
// Both words are handed to the base class by the constructor; they delimit the block that holds
// the blocks of the orders.
const char* const kDebutBloc = "debut_visualisation_Gmsh";
const char* const kFinBloc = "fin_visualisation_Gmsh";
}  // namespace

Visuali_Gmsh::Visuali_Gmsh()
  : OrdreVisu("....................................visualisation ",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}

Visualisation_Gmsh::Visualisation_Gmsh(UtilLecture* ent)
    : GestionVisuMinimal("Gmsh", kDebutBloc, kFinBloc, ent, false)
{
  // Visu walks through the orders in their list order, so the place of a new call among these
  // lines decides when its order runs.
  mailInit_Gmsh = Ajoute_ordre(new Mail_initiale_Gmsh());
  iso_Gmsh = Ajoute_ordre(new Isovaleurs_Gmsh());
  deformee_Gmsh = Ajoute_ordre(new Deformees_Gmsh());
  Increment_vrml* inc = Ajoute_ordre(new Increment_vrml());
  ChoixDesMaillages_vrml* mail = Ajoute_ordre(new ChoixDesMaillages_vrml());
  Visuali_Gmsh* visu = Ajoute_ordre(new Visuali_Gmsh());
  Fin_Gmsh* fin = Ajoute_ordre(new Fin_Gmsh());
  // Must come before the lines that use choix_mail and choix_inc, the base class's links to two of
  // the orders passed here.
  Ordres_communs(inc, mail, visu, fin);
  // The orders work on each other's data through plain pointers, which is why they are all created
  // before being linked. None of these links owns its target.
  deformee_Gmsh->Jonction_isovaleur(iso_Gmsh);
  deformee_Gmsh->Jonction_ChoixDesMaillages(choix_mail);
  deformee_Gmsh->Jonction_MaillageInitiale(mailInit_Gmsh);
  iso_Gmsh->Jonction_MaillageInitiale(mailInit_Gmsh);
  // Keeps the address of the list and not a copy, so later changes to the choice of increments are
  // seen here without any update.
  list_choisie = &choix_inc->List_choisit();
}

std::list<std::string> Visualisation_Gmsh::NomsDesOrdres() const
{
  // Works on a copy, so the names added below do not enter the iso-value order's own list.
  std::list<std::string> noms(iso_Gmsh->NomsGrandeurSortie());
  noms.push_back(*deformee_Gmsh->Nom_deplace());
  // Velocity and acceleration are optional: a null pointer means no name, hence no file. The name
  // of the deformed shape above is used without such a test and must exist at any time.
  if (const std::string* v = deformee_Gmsh->Nom_Vitesse())
    noms.push_back(*v);
  if (const std::string* a = deformee_Gmsh->Nom_Acceleration())
    noms.push_back(*a);
  if (const Tableau<std::string>* refs = mailInit_Gmsh->NomsGrandeurSortie())
    for (int i = 1; i <= refs->Taille(); ++i)
      noms.push_back((*refs)(i));
  return noms;
}

void Visualisation_Gmsh::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                        OrdreVisu::EnumTypeIncre type_incre, int incre,
                                        const std::map<std::string, const double*>& listeGrandeurs,
                                        const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  // The base call comes first because the names collected afterwards are asked from the orders it
  // initialises. A re-initialisation keeps the present list.
  GestionVisuMinimal::Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                     resultats, type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
  if (!reinitialisation)
    noms_grandeurs_sortie = NomsDesOrdres();
}

void Visualisation_Gmsh::Avant_menu()
{
  // the files of an earlier pass are closed: the caller reopens them emptied
  if (entreePrinc != nullptr)
  {
    entreePrinc->Fermeture_fichier_initial_Gmsh();
    entreePrinc->Fermeture_TousLesFichiersResultats_Gmsh();
  }
}

void Visualisation_Gmsh::Apres_menu()
{
  // names the orders give now are added; those already there stay
  for (const std::string& nom : NomsDesOrdres())
    if (std::find(noms_grandeurs_sortie.begin(), noms_grandeurs_sortie.end(), nom) == noms_grandeurs_sortie.end())
      noms_grandeurs_sortie.push_back(nom);
}

void Visualisation_Gmsh::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                              LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                              OrdreVisu::EnumTypeIncre type_incre, int incre,
                              const std::map<std::string, const double*>& listeGrandeurs,
                              const List_io<TypeQuelconque>& listeVecGlob)
{
  if (entreePrinc == nullptr)
    return;
  // The chosen meshes are fetched once, so that all orders of this increment work on the same
  // selection.
  const Tableau<int> tab_mail = Tab_maillages_choisis();
  animation = false;
  const bool un_seul = List_balaie().size() <= 1;
  // The format is an option of the iso-value order, but the mesh order needs it too, so it is
  // passed on before any order runs.
  mailInit_Gmsh->Change_ancien_format(iso_Gmsh->Use_hold_gmsh_format());
  for (OrdreVisu* o : ordres)
    o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  // std::endl also flushes, so after each increment the data are handed to the system and the
  // files can be looked at while the calculation goes on. The mesh file may be absent, hence the
  // test.
  if (std::ofstream* s = entreePrinc->Sort_initial_Gmsh())
    *s << std::endl;
  for (const std::string& nom : entreePrinc->Noms_base_fichiers_gmsh())
    *entreePrinc->Sort_resultat_Gmsh(nom) << std::endl;
}

void Visualisation_Gmsh::Contexte_debut_visualisation()
{
  animation = false;
  if (entreePrinc == nullptr)
    return;
  const bool ancien = iso_Gmsh->Use_hold_gmsh_format();
  // A file that already holds something was started by another algorithm of the same
  // calculation (a new output closes the files first): it keeps its head and its mesh.
  std::ofstream* s = entreePrinc->Sort_initial_Gmsh();
  // These positions must be read before any head is written, since a head alone makes them
  // positive. A new file gives 0; a stream in error gives -1 and so does not count as started.
  const bool maillage_commence = (s != nullptr && s->tellp() > 0);
  std::list<std::string> resultats_commences;
  for (const std::string& nom : entreePrinc->Noms_base_fichiers_gmsh())
    if (entreePrinc->Sort_resultat_Gmsh(nom)->tellp() > 0)
      resultats_commences.push_back(nom);
  mailInit_Gmsh->Fichiers_commences(maillage_commence, resultats_commences);
  if (s != nullptr && !maillage_commence)
  {
    *s << "$MeshFormat " << (ancien ? "\n2.0 0 8 " : "\n2.2 0 8 ") << "\n$EndMeshFormat \n ";
    *s << "\n // --------------------------------------------------------"
       << "\n //     format  fichier Gmsh (maillage initial)             "
       << "\n // --------------------------------------------------------" << "\n // " << "\n // "
       << "\n //  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n // " << "\n // "
       << Banniere::CopiPirate() << " \n";
  }
  // The heads follow the list of names, but only names found among the open files are used,
  // because Sort_resultat_Gmsh is dereferenced directly.
  const std::list<std::string>& ouverts = entreePrinc->Noms_base_fichiers_gmsh();
  for (const std::string& nom : noms_grandeurs_sortie)
  {
    // a name the caller refused for a file name has no file; a started file has its head
    if (std::find(ouverts.begin(), ouverts.end(), nom) == ouverts.end() ||
        std::find(resultats_commences.begin(), resultats_commences.end(), nom) != resultats_commences.end())
      continue;
    std::ofstream& s = *entreePrinc->Sort_resultat_Gmsh(nom);
    // In the old format a result file starts directly with the comment lines; the mesh file
    // carries a $MeshFormat section in both formats, with a different version number.
    if (!ancien)
      s << "$MeshFormat " << "\n2.2 0 8 " << "\n$EndMeshFormat \n ";
    s << "// Gmsh Post Results File pour la version > 2.0 \n"
      << "\n // -------------------------------------------------"
      << "\n //     format  fichier Gmsh  (resultats)            "
      << "\n // -------------------------------------------------" << "\n // " << "\n // "
      << "\n //  Visualisation elements finis : Korvel++ V" << ParaGlob::NbVersion() << "\n // "
      << "\n // grandeur visualisee: " << Mail_initiale_Gmsh::Nom_sur_Gmsh(nom) << "\n // "
      << Banniere::CopiPirate() << " \n";
  }
}

void Visualisation_Gmsh::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  // Without a request for Gmsh output no block is written at all.
  if (valide)
    Ecriture_bloc(ent, "Gmsh:       *****            || ", "Gmsh                       || ");
}

void Visualisation_Gmsh::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  Lecture_bloc_des_ordres(ent);
  // Has to follow the reading, because the blocks of the orders may change which quantities they
  // give.
  noms_grandeurs_sortie = NomsDesOrdres();
}

const Tableau<Tableau<int> >& Visualisation_Gmsh::Tab_GmshKor()
{
  // The lambda runs once, at the first call; the returned reference stays valid until the program
  // ends. In the row of code 8, {1, 3, 2}, the middle node, second in the program's table, is
  // written last, as Gmsh expects.
  static const Tableau<Tableau<int> > t_GmshKor = [] {
    // rows given in full, or the identity of a length
    const std::vector<std::vector<int> > lignes = {
        {1, 2},
        {1, 2, 3},
        {1, 2, 3, 4},
        {1, 2, 3, 4},
        {},  // 5: 8 in order
        {},  // 6: 6 in order
        {},  // 7: 5 in order
        {1, 3, 2},
        {},  // 9: 6 in order
        {},  // 10: 9 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 10, 9},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19, 21, 22, 25, 23, 24, 26, 27},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14, 16, 18, 17},
        {},  // 14: 14 in order
        {1},
        {},  // 16: 8 in order
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 11, 15, 16, 17, 20, 18, 19},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 15, 14},
        {},  // 19: 13 in order
    };
    // codes with no row: their count of nodes in order (0: a code not written); 21, the
    // 10-node triangle, and 36, the 16-node quadrangle, number their nodes as the program
    // does: corners, the edges' nodes from each edge's first corner, then the inner ones
    std::vector<int> identite = {0, 0, 0, 0, 0, 8, 6, 5, 0, 6, 9, 0, 0, 0, 14, 0, 8, 0, 0, 13};
    // Indexed by the code itself, entry 0 being unused, so 37 entries are needed to reach code 36.
    identite.resize(37, 0);
    identite[21] = 10;
    identite[36] = 16;
    const int nb_codes = 36;
    Tableau<Tableau<int> > t(nb_codes);
    for (int code = 1; code <= nb_codes; ++code)
    {
      static const std::vector<int> vide;
      // The rows count from 0 and the codes from 1, hence code - 1; codes above 19 have no row and
      // take the empty one.
      const std::vector<int>& l = code <= static_cast<int>(lignes.size()) ? lignes[code - 1] : vide;
      const int n = l.empty() ? identite[code] : static_cast<int>(l.size());
      // Codes 20 and 22 to 35 get a table of size 0, so a caller can recognise them by the size
      // before reading an entry.
      t(code).Change_taille(n);
      for (int j = 1; j <= n; ++j)
        t(code)(j) = l.empty() ? j : l[j - 1];
    }
    return t;
  }();
  return t_GmshKor;
}
