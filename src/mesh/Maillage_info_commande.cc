// Console dialogue writing the part of one mesh in a command file being built: include
// records, or a commented example mesh, then the treatments that may follow a mesh.

#include <cctype>
#include <cmath>
#include <iomanip>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/MvtSolide.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// Answer to a console question (defaut after an empty line); fin is set when the input
// had ended before the question, defaut being returned then.
std::string Reponse(const std::string& defaut, bool& fin)
{
  // The test comes before the reading because the returned string cannot tell an empty line from
  // an ended input: both give defaut. Racine_fichier, whose defaut is the empty string, would ask
  // again without end if it did not have fin.
  fin = Regard_console() == std::char_traits<char>::eof();
  return lect_return_defaut(false, defaut);
}

// The name typed, reduced to what may become a file name: characters of [A-Za-z0-9_.-]
// only, no "..", no leading '-' or '.'.
std::string Nom_fichier_nettoye(const std::string& tape)
{
  std::string nom;
  // The loop variable is an unsigned char because std::isalnum is undefined for a negative value,
  // which a plain char holding an accented letter can have.
  for (unsigned char c : tape)
    if (std::isalnum(c) || c == '_' || c == '.' || c == '-')
    {
      // The comparison is with the last character kept, not the last one typed, so dropped
      // characters do not separate two dots: "a./.b" gives "a.b".
      if (c == '.' && !nom.empty() && nom.back() == '.') continue;
      nom += static_cast<char>(c);
    }
  // Leading signs are cut once the filtering is done, since dropping characters can bring one to
  // the front: "/-x" is first "-x", then "x". A name made of such signs alone, "..." for example,
  // gives an empty string, which Racine_fichier refuses.
  const std::size_t debut = nom.find_first_not_of("-.");
  return debut == std::string::npos ? std::string() : nom.substr(debut);
}

// Root name of a file to include, asked until it holds a usable character; empty when
// the input ends first.
std::string Racine_fichier(const char* question)
{
  while (true)
  {
    std::cout << question;
    bool fin = false;
    const std::string tape = Reponse("", fin);
    // Leaving here keeps the loop finite: once the input has ended, each further turn would get
    // the same empty answer. Callers read an empty result as a request to stop, which cannot be
    // confused with a name since an empty name is not accepted below.
    if (fin) return std::string();
    const std::string nom = Nom_fichier_nettoye(tape);
    if (!nom.empty() && Maillage::Nom_maillage_sur(nom))
    {
      // The name kept is shown when it differs from the one typed, because the include record will
      // carry the reduced name and the file must exist under it.
      if (nom != tape) std::cout << "\n nom retenu : " << nom;
      return nom;
    }
    std::cout << "\n nom inutilisable comme nom de fichier (seuls les caracteres A-Z a-z 0-9 _ . - sont"
              << " retenus), recommencez ";
  }
}

// The shortest text of x that reads back as x.
std::string Reel_exact(double x)
{
  std::ostringstream s;
  // 0.1 already reads back at 6 digits and is written "0.1", while 1/3 goes on to 16 digits. At
  // max_digits10 a finite double reads back as itself, so the loop ends by the break; for a NaN
  // the comparison fails at each turn and the last text is returned.
  for (int p = 6; p <= std::numeric_limits<double>::max_digits10; ++p)
  {
    s.str("");
    s << std::setprecision(p) << x;
    double relu = 0.;
    // A new input stream is built at each turn, so the end-of-text state left by one reading does
    // not make the next one fail.
    std::istringstream(s.str()) >> relu;
    if (relu == x) break;
  }
  return s.str();
}

// A distance asked at the console (its absolute value); false when the input had ended.
bool Distance(const char* question, double& distance)
{
  std::cout << question;
  // The end of input is tested before lect_double because a plain double has no value left to
  // signal it. distance is then untouched, and the caller must not write its record.
  if (Regard_console() == std::char_traits<char>::eof()) return false;
  // The sign is dropped rather than refused: -0.01 is taken as 0.01, and the value echoed is the
  // one that will be written.
  distance = std::fabs(lect_double());
  std::cout << " valeur lue " << distance;
  return true;
}

}  // namespace

// With cas 2 the user chooses between an inclusion, the example and neither; with cas 3 both are
// passed over and the treatments menu comes directly; with another value rep keeps its initial "o"
// and the inclusion is asked at once.
void Maillage::Info_commande_Maillages(UtilLecture* entreePrinc, LesReferences& lesRef, int cas)
{
  KV_VERIF(entreePrinc != nullptr && entreePrinc->Commande_pointInfo() != nullptr,
           "\n *** pas de fichier de commande en cours d'ecriture \n Maillage::Info_commande_Maillages(...\n");
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  std::string rep = "o";
  if (cas == 2)
  {
    std::cout << "\n# voulez-vous inclure un fichier ou continuer sur un exemple (rep o  ou ? ou f) ? ";
    bool fin = false;
    rep = Reponse("f", fin);
  }
  if (cas != 3 && (rep == "o" || rep == "O" || rep == "0"))
  {
    // inclusion of a .kor file, and of a .lis file on request
    const std::string kor = Racine_fichier("\nnon du fichier .kor (sans l'extension .kor) a inclure ? ");
    if (kor.empty()) return;  // end of input: nothing written
    sort << "\n\n # -- def maillage " << "\n< " << kor << ".kor";
    std::cout << "\nun fichier .lis a inclure ? (o ou n (defaut)) ";
    bool fin = false;
    // rep is used again here, so after an inclusion the test at the end of the method bears on
    // this answer: the default "n" leads on to the treatments menu.
    rep = Reponse("n", fin);
    if (rep == "o")
    {
      const std::string lis = Racine_fichier("\nnon du fichier .lis (sans l'extension .lis) a inclure ? ");
      // When the input ends here, the .kor include already written stays in the command file,
      // without a .lis record and without treatments.
      if (lis.empty()) return;
      sort << "\n< " << lis << ".lis";
    }
  }
  else if (cas != 3 && rep == "?")
    Exemple_info_commande(entreePrinc, lesRef);

  // "f" means that nothing more is wanted for this mesh. With cas 3, rep is still "o" and the menu
  // opens.
  const std::string minus = Minuscules(rep);
  if (minus != "f" && minus != "0") Traitements_info_commande(sort);
}

void Maillage::Exemple_info_commande(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  // The example replaces whatever an earlier example left in the mesh.
  for (int i = 1; i <= tab_noeud.Taille(); ++i) delete tab_noeud(i);
  // The mesh owns the nodes and elements its tables point to, so they are deleted before the
  // tables are emptied. Setting the sizes to 0 then leaves no pointer to a deleted object.
  for (int i = 1; i <= tab_element.Taille(); ++i) delete tab_element(i);
  tab_noeud.Change_taille(0);
  tab_element.Change_taille(0);
  types_de_problemes.Change_taille(0);
  ddl_representatifs_des_physiques.Change_taille(0);
  Efface_donnees_derivees();

  sort << "\n # -- defintion du nom du maillage (facultatif pour le premier maillage "
       << "\n # -- qui s'appel par defaut : premier_maillage)"
       << "\n"
       << "\n nom_maillage plaque_troue     # exemple de nom de maillage"
       << "\n           noeuds ------------ # definition des noeuds";
  const int d = ParaGlob::Dimension();
  // Three points in each direction: 3, 9 or 27 nodes in dimension 1, 2 or 3. The loop below relies
  // on n being 3 to the power d.
  const int n = (d == 1) ? 3 : (d == 2 ? 9 : 27);
  sort << "\n            " << n << "  NOEUDS         # definition du nombre de noeud"
       << "\n "
       << "\n"
       << "\n#---------------------------------------------------------------"
       << "\n#|NO DU|        X         |        Y         |          Z      |"
       << "\n#|NOEUD|                  |                  |                 |"
       << "\n#---------------------------------------------------------------";

  // grid {1, 2, 3}^d, the last coordinate varying fastest; the node records switch the
  // stream to scientific notation, put back afterwards
  const std::ios::fmtflags drapeaux = sort.flags();
  // The precision is not part of the stream's format flags, so it has to be saved and put back
  // separately.
  const std::streamsize precision = sort.precision();
  Change_nb_noeud(n);
  for (int i = 1; i <= n; ++i)
  {
    Coordonnee point(d);
    int reste = i - 1;
    for (int k = d; k >= 1; --k)
    {
      // The digits of i - 1 in base 3 give the coordinates. In dimension 2, node 6 has reste = 5:
      // the second coordinate is 1 + 5 % 3 = 3, reste becomes 1, and the first is 2, hence the
      // point (2, 3).
      point(k) = 1 + reste % 3;
      reste /= 3;
    }
    Noeud* noeud = new Noeud(i, dimension, idmail);
    noeud->Info_commande_Noeud(entreePrinc, point, i);
    Affectation_noeud(*noeud);
  }
  sort.flags(drapeaux);
  sort.precision(precision);

  sort << "\n#     --- reference de noeuds ce trouvant apres la definition des noeuds ---"
       << "\n#    ( il est possible aussi de definir des references de noeud apres "
       << "\n#      la definition des elements)  "
       << "\n#   NB: !! une reference de noeud doit commencer par N suivi d'une chaine de caracteres ";
  lesRef.Indic("noeud");
  lesRef.NbMaille(idmail);
  // The kind of reference and the mesh number are set before this call, which receives 0 as the
  // number of elements because none has been chosen yet. The neutral word is put back just after,
  // and is still in force for the second call at the end of the method.
  lesRef.Info_commande_lesRef(n, 0, entreePrinc, 1);
  lesRef.Indic("rien_actuellement");

  // one example element of every kind offered, owned here until chosen (released on
  // every way out, a stop asked at the console included)
  struct Exemples
  {
    Tableau<Element*> tab;
    ~Exemples()
    {
      // Entries handed over to the mesh have been set to nullptr, on which delete does nothing.
      // garde must not be copied: two copies would delete the same elements.
      for (int i = 1; i <= tab.Taille(); ++i) delete tab(i);
    }
  } garde{Element::Info_commande_Element(entreePrinc)};
  Tableau<Element*>& exemples = garde.tab;
  const int K = exemples.Taille();
  Tableau<bool> choisi(K, false);
  std::cout << "\nDonner le type d'element que vous souhaitez utiliser: ?  ";
  while (true)
  {
    const EtatSortie etat;
    try
    {
      std::cout << "\n (0) fin \n";
      for (int i = 1; i <= K; ++i)
      {
        std::cout << " (" << i << ") " << exemples(i)->Geometrie() << " " << exemples(i)->Interpolation() << "  ";
        if (i % 2 == 0) std::cout << "\n";
      }
      // An empty line counts as "0" and closes the menu, so a mesh without elements is possible:
      // nb is then 0 and the loops over tab_element do nothing.
      const std::string rep = lect_return_defaut(false, "0");
      if (rep == "fin_prog") Sortie(0);  // a stop the user asks for
      const int k = ChangeEntier(rep);
      if (k == 0) break;
      if (k < 1 || k > K)
      {
        std::cout << "\nErreur on attendait un entier entre 0 et " << K << " !!, "
                  << "\nredonnez une bonne valeur"
                  << "\nou taper fin_prog pour arreter le programme";
        continue;
      }
      // Each kind is offered as a single object, which can go into tab_element once; accepting it
      // twice would also make no difference to the flags, hence the message.
      if (choisi(k))
      {
        std::cout << "\ntype d'element deja choisit, recommencer";
        continue;
      }
      choisi(k) = true;
    }
    catch (...)
    {
      // This comes first because the catch-all also receives the stop asked with fin_prog, which
      // must go on up and not be taken for a typing error. After a real error the state saved at
      // the start of the turn is put back and the menu is shown again.
      RelanceSiSortie(false);
      etat.Restaure();
      std::cout << "\nErreur on attendait un entier entre 0 et " << K << " !!, "
                << "\nredonnez une bonne valeur"
                << "\nou taper fin_prog pour arreter le programme";
    }
  }

  // the chosen ones become the mesh's elements, in menu order; the others go with garde
  int nb = 0;
  for (int i = 1; i <= K; ++i)
    if (choisi(i)) ++nb;
  Change_nb_element(nb);
  int num = 0;
  for (int i = 1; i <= K; ++i)
  {
    if (!choisi(i)) continue;
    // The numbers are consecutive whatever the places in the menu: if kinds 5 then 2 were typed,
    // kind 2 becomes element 1 and kind 5 element 2.
    exemples(i)->Change_num_elt(++num);
    exemples(i)->Change_num_maillage(idmail);
    tab_element(num) = exemples(i);
    // Clearing the entry completes the transfer of ownership: without it the destructor of garde
    // would delete an element that tab_element still points to.
    exemples(i) = nullptr;
  }

  sort << "\n # les elements \n"
       << "\n elements ----------"
       << "\n    " << nb << "  ELEMENTS"
       << "\n #----------------------------------------------------------------------"
       << "\n #| NO  |                           |                                  |"
       << "\n #|ELTS |     type element          |       Noeuds                     |"
       << "\n #----------------------------------------------------------------------";
  std::string commande = "commande";
  for (int i = 1; i <= nb; ++i) tab_element(i)->Info_com_Element(entreePrinc, commande, &tab_noeud);

  sort << "\n "
       << "\n#     --- reference  ce trouvant apres la definition des elements ---"
       << "\n#   NB: !! une reference de noeud doit commencer par N suivi d'une chaine de caracteres "
       << "\n#   une reference d'element commence par E suivi d'une chaine de caracteres "
       << "\n#   une reference de face commence par F et une reference d'arrete commence par A  ";
  lesRef.NbMaille(idmail);
  lesRef.Info_commande_lesRef(n, nb, entreePrinc, 2);
}

// Each turn writes at most one treatment, so the records follow the order in which the user asks
// for them, and the same treatment can be written several times.
void Maillage::Traitements_info_commande(std::ostream& sort)
{
  while (true)
  {
    const EtatSortie etat;
    try
    {
      std::cout << "\n (0 ou f defaut)  (fin)               "
                << "\n (1)  mouvement solide     "
                << "\n (2)  suppression des noeuds non reference "
                << "\n (3)  collapse de noeuds proches "
                << "\n (4)  collapse d'elements superposes "
                << "\n (5)  creation de references frontieres "
                << "\n (6)  renumerotation "
                << "\n (7)  creation d'une ref sur les noeuds non references "
                << "\n (8)  suppression des petits elements a 2 ou 3 noeuds 2D "
                << "\n (9 ou ? ) informations  "
                << "\n";
      bool fin = false;
      const std::string rep = Reponse("f", fin);
      const std::string minus = Minuscules(rep);
      if (fin || minus == "f" || minus == "0") break;
      // "?" is turned into choice 9 before the conversion, since it is not a number.
      const int k = (rep == "?") ? 9 : ChangeEntier(rep);
      if (k < 0 || k > 9)
      {
        std::cout << "\nErreur on attendait un entier entre 0 et 9 !!, "
                  << "\nredonnez une bonne valeur"
                  << "\nou taper f ou 0 pour arreter le programme"
                  << "\nle cas " << rep << " n'est pas encore traite !!, mais cela devrait ce faire sans tarder ";
        continue;
      }
      double distance = 0.;
      switch (k)
      {
        case 1:
        {
          sort << "\n\ndef_mouvement_solide_initiaux_\n";
          // the rigid-motion dialogue recovers from its own errors: they do not count
          const EtatSortie avant;
          MvtSolide mvt;
          mvt.Info_commande_MvtSolide(sort);
          // The state is put back on the normal way out of the dialogue; if an exception leaves it
          // instead, the catch below restores etat, taken earlier in the same turn.
          avant.Restaure();
          break;
        }
        case 2: sort << "\n suppression_noeud_non_references_ "; break;
        case 3:
          // The distance is asked before the keyword is written, so an input that ends here leaves
          // no keyword without its value in the command file.
          if (!Distance("\n donner la distance en dessous de laquelle on fusionne (un reel) ? ", distance)) return;
          // Inserted directly, a double would have the 6 digits of a stream's default precision:
          // 0.12345678 would become 0.123457. Reel_exact keeps the value typed.
          sort << "\n fusion_noeuds_proches_ " << Reel_exact(distance);
          break;
        case 4: sort << "\n fusion_elements_superposes_ "; break;
        case 5: sort << "\n def_auto_ref_frontiere_ "; break;
        case 6: sort << "\n renumerotation_des_noeuds_ "; break;
        case 7: sort << "\n creation_ref_noeud_non_references_ "; break;
        case 8:
          if (!Distance("\n donner la distance entre deux noeuds de l'element en dessous de laquelle on supprime "
                        "(un reel) ? ",
                        distance))
            return;
          sort << "\n suppression_elements_2noeuds_tres_proches_ " << Reel_exact(distance);
          break;
        case 9:
          std::cout << "\n en dehors de la signification intuitive des differents ordres"
                    << "\n pour des informations plus precise il est preferable de se rapporter a la documentation "
                    << "\n d'Korvel++, car c'est differents ordres recouvrent des procedures difficiles a "
                    << "\n decrire en quelques lignes. ";
          break;
        default: break;  // 0: not a number, the menu again
      }
    }
    catch (...)
    {
      RelanceSiSortie(false);
      etat.Restaure();
      std::cout << "\nErreur on attendait un des mots clés proposés !!, "
                << "\nredonnez une bonne valeur"
                << "\nou taper f ou 0 pour sortir ";
    }
  }
}
