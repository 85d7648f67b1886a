// Interactive template of the mesh sections, and reset of typed quantities of all nodes.

#include <fstream>
#include <iostream>
#include <limits>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// Answer to a console question (defaut after an empty line); fin is set when the input
// had ended before the question, defaut being returned then.
std::string ReponseLesMail(const std::string& defaut, bool& fin)
{
  // An ended input and an empty line both give back defaut, so a caller that loops on the answer
  // has to test fin, not the returned string.
  fin = Regard_console() == std::char_traits<char>::eof();
  return lect_return_defaut(false, defaut);
}

}  // namespace

// The dialogue goes to std::cout, the template to sort. lesRef is dereferenced by choices 1 to 3
// and must be set before the call.
void LesMaillages::Info_commande_lesMaillages()
{
  KV_VERIF(entreePrinc != nullptr && entreePrinc->Commande_pointInfo() != nullptr,
           "\n *** pas de fichier de commande en cours d'ecriture \n LesMaillages::Info_commande_lesMaillages()\n");
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  // mesh 1 does the work of every mesh
  if (nbMaillageAlloue < 1) Agrandit_table(1);
  // A mesh already in slot 1 is kept and reused. A new one is not counted here: nbMaillageTotal is
  // set by choices 1 and 3, once the mesh has done its work.
  if (tabMaillage(1) == nullptr) tabMaillage(1) = new Maillage(mapNomMail, 1, ParaGlob::Dimension(), ".");
  Maillage& mail = *tabMaillage(1);

  std::cout << "\n# ----- definition des maillages ----- "
            << "\n# def des fichiers de maillage  ";
  sort << "\n#--------------------------------------"
       << "\n#| definition du (ou des) maillage(s) |"
       << "\n#--------------------------------------";
  std::cout << "\n dans le fichier de commande final, on utilisera de preference une inclusion "
            << "\n d'un fichier qui contiendra le maillage (ou plusieurs fichiers pour plusieurs maillages\n";

  std::string rep = "_";
  while (true)
  {
    // Declared outside the try so that the handler can still reach it, and inside the loop so that
    // each pass has its own.
    const EtatSortie etat;
    try
    {
      std::cout << "\n (0 ou f)  (fin)               "
                << "\n (1) (defaut) inclusion de fichier et affinage    "
                << "\n (2)  fusion des deux precedents maillages "
                << "\n (3 ou ? ) exemple - informations sur fichier ! "
                << "\n  ";
      bool fin = false;
      rep = ReponseLesMail("1", fin);
      if (fin) break;  // the default would start an inclusion again at each pass
      const std::string minus = Minuscules(rep);
      if (minus == "f" || minus == "0") break;
      // The answer "0" has already left the loop, so a choix of 0 comes from other text and falls
      // to the default of the switch.
      const int choix = (rep == "?") ? 3 : ChangeEntier(rep);
      if (choix < 0 || choix > 3)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 3 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme"
                  << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
        continue;
      }
      switch (choix)
      {
        case 1:
        {
          std::string autre;
          do
          {
            lesRef->NbMaille(1);
            // The last argument selects the work and does not follow the menu numbers: inclusion
            // passes 1, the merge (menu 2) passes 3 and the example (menu 3) passes 2.
            mail.Info_commande_Maillages(entreePrinc, *lesRef, 1);
            // Set, not incremented: after three files the count is still 1, since the same mesh
            // object handles them all.
            nbMaillageTotal = 1;
            std::cout << "\n autre fichier ou fin (rep o ou f) ";
            // An empty line ends the loop; an answer other than f or F, not only o, leads to
            // another file.
            autre = ReponseLesMail("f", fin);
          } while (!fin && Minuscules(autre) != "f");
          sort << "\n \n ";
          break;
        }
        case 2:
          // Goes out before mail is called, so the keyword precedes whatever mail adds to the
          // stream.
          sort << "\n fusion_avec_le_maillage_precedent_ ";
          mail.Info_commande_Maillages(entreePrinc, *lesRef, 3);
          break;
        case 3:
          std::cout << "\n on se reportera a la documentation pour une information precise "
                    << " ici il y a sortie sur le fichier .info d'exemple et d'infos succintes ";
          sort << "\n# exemples: tout d'abord l'inclusion, "
               << "\n# 2 solutions equivalentes : soit deux fichiers par maillage -> exemple"
               << "\n# < nom_de_maillage.kor # fichier qui contiend le maillage"
               << "\n# < nom_de_maillage.lis # fichier qui contiend les references "
               << "\n#                            soit un seul fichier par maillage -> exemple"
               << "\n# < nom_de_maillage.kor # fichier qui contiend le maillage"
               << "\n \n# maintenant on presente un exemple de contenu de mailage correspondant aux choix propose"
               << "\n#------------------------------ exemple de contenu maillage -----------------";
          lesRef->NbMaille(1);
          mail.Info_commande_Maillages(entreePrinc, *lesRef, 2);
          nbMaillageTotal = 1;
          sort << "\n#-------------------------- fin  exemple de contenu maillage -----------------\n \n ";
          break;
        default: break;  // 0: not a number, the menu again
      }
    }
    catch (...)
    {
      // Called before anything is restored or printed: if it throws, the exception leaves the
      // whole method, otherwise the menu comes back.
      RelanceSiSortie(false);
      etat.Restaure();
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }

  // slave meshes: a count the reader accepts (at least 1), asked again until given
  std::cout << "\n def d'un nombre de domaine(s) esclave(s) rep: o ou n (defaut) ? ";
  bool fin = false;
  if (Minuscules(ReponseLesMail("n", fin)) == "o")
  {
    while (true)
    {
      std::cout << "\n nombre ? (un entier) ";
      if (Regard_console() == std::char_traits<char>::eof()) break;  // no slave mesh written
      const double lu = lect_double();
      // Read as a double so that the range is checked before the cast: 2.7 is written as 2, 0.5 is
      // refused, and so is a NaN, which fails both comparisons. The upper bound keeps the cast
      // within int.
      if (lu >= 1. && lu < static_cast<double>(std::numeric_limits<int>::max()))
      {
        // Title and number are written together once the count is accepted, so refused answers
        // leave no trace in the template.
        sort << "\n\n  domaine_esclave "
             << "\n#--------------------------------------------------------------------"
             << "\n#  definition du nombre de domaine esclave             |"
             << "\n#--------------------------------------------------------------------\n"
             << static_cast<int>(lu) << " ";
        break;
      }
      std::cout << "\n le nombre de domaines esclaves doit etre un entier au moins egal a 1, recommencez ";
    }
  }
  sort.flush();
}

// The list only supplies identifiers; the values held by its items are neither read nor changed
// here. The reset acts on the quantities reached through the nodes, and an empty list changes
// nothing.
void LesMaillages::Init_par_defaut_conteneurs(List_io<TypeQuelconque>& liste)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const int nbn = tabMaillage(i)->Nombre_noeud();
    for (int j = 1; j <= nbn; ++j)
    {
      Noeud& noeud = Noeud_LesMaille(i, j);
      for (const TypeQuelconque& q : liste)
        noeud.ModifGrandeur_quelconque(q.EnuTypeQuelconque()).Grandeur_pointee()->InitParDefaut();
    }
  }
}

void LesMaillages::Init_par_defaut_conteneurs(TypeQuelconque_enum_etendu enuTypeQuelconque)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const int nbn = tabMaillage(i)->Nombre_noeud();
    for (int j = 1; j <= nbn; ++j)
      Noeud_LesMaille(i, j).ModifGrandeur_quelconque(enuTypeQuelconque).Grandeur_pointee()->InitParDefaut();
  }
}
