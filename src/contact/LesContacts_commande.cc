// The contact blocks written by the command-file builder.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "contact/LesContacts.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace
{
// A name asked on the console, echoed; its first word (a record is read word by word).
std::string Nom(const char* question)
{
  std::cout << question;
  // The answer goes through a stream because extraction skips leading blanks and stops at the next
  // one: "  ma ref" gives "ma". A blank line leaves the word empty, which each caller handles in
  // its own way.
  std::istringstream flot(lect_chaine());
  std::string mot;
  flot >> mot;
  std::cout << " nom lu = " << mot;
  return mot;
}

// First letter of a reference for the messages (none for an empty name).
std::string Lettre(const std::string& ref) { return ref.substr(0, 1); }

// " nom_mail= <mesh> " before a reference; nothing when no mesh was named (the reader would
// otherwise take the reference for the mesh name).
std::string Texte_nom_mail(const std::string& nom) { return nom.empty() ? std::string() : " nom_mail= " + nom + " "; }

// A zone (slave nodes, master faces) under the given block header; nothing is written when
// a reference has not the letter of its kind.
void Zone(std::ofstream& sort, const char* entete)
{
  std::cout << "\n def d'une ref de noeuds esclave ";
  const std::string mail_esclave = Nom("\n nom du maillage ? ");
  const std::string ref_noeud = Nom("\n nom de la reference de noeud ? ");
  // The test is on the exact capital letter, so "n_bas" is refused like an empty name. The return
  // leaves the zone before the face is even asked for.
  if (ref_noeud.empty() || ref_noeud[0] != 'N')
  {
    std::cout << "\n *** erreur, la premiere lettre de la ref de noeud " << " doit etre N et non "
              << Lettre(ref_noeud) << " !!";
    return;
  }
  std::cout << "\n def d'une ref de faces maitres ";
  const std::string mail_maitre = Nom("\n nom du maillage ? ");
  const std::string ref_face = Nom("\n nom de la reference de face ? ");
  if (ref_face.empty() || ref_face[0] != 'F')
  {
    std::cout << "\n *** erreur, la premiere lettre de la ref de face " << " doit etre F et non "
              << Lettre(ref_face) << " !!";
    return;
  }
  // The stream is first touched here, once both references have passed, so a refusal at either
  // question leaves no header without its data line. With no slave mesh, N_bas, master mesh outil
  // and F_haut, the data line holds N_bas, then nom_mail= outil, then F_haut.
  sort << entete << "\n#----------------------------------------------------"
       << "\n# ref noeuds            |      ref face             |"
       << "\n#----------------------------------------------------"
       << "\n " << Texte_nom_mail(mail_esclave) << " " << ref_noeud << " " << Texte_nom_mail(mail_maitre) << " " << ref_face
       << std::endl;
}
}  // namespace

// Asks for contact blocks from a console menu, one per round, and writes each to the command
// stream as it is answered, so blocks already written stay when a later answer fails. It reads and
// changes no member of the manager. The stream pointer must not be null on entry, as it is
// dereferenced at once.
void LesContacts::Info_commande_LesContacts(UtilLecture& entreePrinc)
{
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#    --- les contact -------       ";
  // Declared outside the loop since the loop condition reads it; the blank differs from both end
  // answers, so the menu is shown at least once.
  std::string rep = " ";
  while (Minuscules(rep) != "f" && Minuscules(rep) != "0")
  {
    // an error exit recovered here leaves the run's own recoverable error exit unused
    const EtatSortie etat;
    // The try lies inside the loop, so a bad answer costs one round and not the whole dialogue.
    // The state object is declared just before it to be still in scope in the handler.
    try
    {
      std::cout << "\n -- definition de : --- "
                << "\n (0 ou f)  (fin)               "
                << "\n (1)  auto_contact    "
                << "\n (2)  zone particuliere de contact "
                << "\n (3)  contact solide-deformable "
                << "\n (4)  contact collant "
                << "\n (5)  contact collant avec suppression du gap"
                << "\n (6 ou ? ) informations  "
                << "\n  ";
      rep = lect_return_defaut(false, "f");
      // Tested before the conversion, which is meant for numbers and not for the letter f; being
      // outside the switch, this break leaves the loop.
      if (Minuscules(rep) == "f" || Minuscules(rep) == "0")
        break;
      // The question mark is no number, so it is mapped to its menu entry without going through
      // the conversion.
      const int n = (rep == "?") ? 6 : ChangeEntier(rep);
      if (n < 0 || n > 6)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme"
                  << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
        // The loop condition is tested again with the refused answer: 9, for instance, is neither
        // f nor 0, so the menu comes back.
        continue;
      }
      switch (n)
      {
        case 1:
        {
          sort << "\n auto_contact   \n"
               << "\n#--------------------------------------------------------------------------------"
               << "\n#  definition du nombre de domaine esclave  en auto-contat   |"
               << "\n#--------------------------------------------------------------------------------";
          std::cout << "\n nombre de maillage en autocontact (un entier) ? ";
          // The cast drops the decimals: 2.9 gives 2, and 0.5 gives 0, for which no number is
          // written.
          const int nb = static_cast<int>(lect_double());
          if (nb != 0)
          {
            std::cout << " nom lu = " << nb << " c-a-d le nombre " << nb;
            sort << "\n " << nb << std::endl;
          }
          break;
        }
        // Entries 2, 4 and 5 ask the same questions and differ only by the keyword in the header.
        // A refused reference returns normally, so the menu follows.
        case 2: Zone(sort, "\n\n  zone_contact #------------- "); break;
        case 4: Zone(sort, "\n\n  glue_contact #------------- "); break;
        case 5: Zone(sort, "\n\n  glue_contact_init_gap_zero #------------- "); break;
        case 3:
        {
          std::cout << "\n def de contact de type solide-deformable ";
          sort << "\n\n  contact_solide_deformable #------------- "
               << "\n#----------------------------------------------------"
               << "\n#  maillage solide   |   maillage deformable        |"
               << "\n#----------------------------------------------------"
               << "\n debut_liste_des_couples_de_noms_solide_deformable ";
          for (;;)
          {
            // an empty answer (or the end of the console input) ends the list too
            const std::string solide = Nom("\n nom du maillage considere solide ? (ou f pour finir) ");
            if (solide.empty() || solide == "f")
              break;
            std::cout << "\n nom du maillage considere deformable ";
            const std::string deformable = Nom("\n nom du maillage ? ");
            // A pair is written only when both names are known: without the second one, the solid
            // name already typed is dropped and the list ends.
            if (deformable.empty())
              break;
            sort << "\n  solide= " << solide << "  " << " deformable= " << deformable << "  " << std::endl;
          }
          // Both ways out of the list loop arrive here, so the opening keyword gets its closing
          // one even when no pair was given.
          sort << "\n fin_liste_des_couples_de_noms_solide_deformable ";
          break;
        }
        case 6:
          std::cout << "\n -- Concernant l'auto-contact, le nombre demande indique "
                    << "\n le nombre de maillages en auto-contact, compte parmi les maillages"
                    << "\n esclaves, donc doit etre <= au nombre de maillages esclaves ! "
                    << "\n -- Concernant les zones de contact, indique les ref de noeuds esclaves"
                    << "\n qui doivent etre consideres potentiellement en contact avec les ref "
                    << "\n de faces. Si un (ou les deux) des deux mots cles zone_contact et/ou glue_contact "
                    << "\n existe, seules les zones definies sont prises en compte."
                    << "\n -- Concernant le contact solide deformable "
                    << "\n le maillage indique comme solide doit etre un maillage maitre "
                    << "\n ou un maillage en auto-contact "
                    << "\n le maillage deformable doit-etre un maillage esclave ou en auto-contact "
                    << "\n le noeud en contact du solide deformable est systematiquement deplace  "
                    << "\n sur la surface du solide deformable, cette condition se substitue donc "
                    << "\n a une condition de penalisation si celle-ci est en oeuvre "
                    << "\n -- Concernant les zones de contact collant, indique les ref de noeuds esclaves"
                    << "\n qui seront imposes en contact avec les ref "
                    << "\n de faces. Si un (ou les deux) des deux mots cles zone_contact et/ou glue_contact "
                    << "\n existe, seules les zones definies sont prises en compte."
                    << "\n " << std::endl;
          break;
        default: break;
      }
    }
    catch (...)
    {
      // Called before anything else: if it throws, the exception leaves the method, and neither
      // the restoration nor the message below takes place.
      RelanceSiSortie(false);
      etat.Restaure();
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
  // Some blocks, such as the solid-deformable list, end without std::endl, so their last text may
  // still be in the buffer here.
  sort.flush();
}
