// Isovalue order: its block of the .CVisu file.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "output/vrml/Isovaleurs_vrml.h"
#include "output/vrml/Lecture_CVisu_outils.h"

using namespace lecture_cvisu;

namespace
{
// Ecriture_parametres_OrdreVisu spells both keywords out in its own text, so a change here must be
// made there too, or the block written could not be read back.
const char* const kDebutIsovaleur = "debut_isovaleur_vrml";
const char* const kFinIsovaleur = "fin_isovaleur_vrml";
const int kNbIsoMini = 2;    // fewest legend values that still draw a strip
const int kNbIsoMaxi = 100;  // as the dialogue

// The block is abandoned; its message has been printed.
struct BlocRefuse
{
};
}  // namespace

// The command stream must be open beforehand, as its pointer is dereferenced at once. The general
// line and tenseur_en_absolue_ have to stay first, in this order, because LectureBloc looks for
// them before its keyword loop; the single-value records after them may be reordered.
void Isovaleurs_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres pour les isovaleurs : ---------------- "
       << "\n debut_isovaleur_vrml         # mot cle de debut des parametres pour les isovaleurs";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n# un parametre indiquant si les tenseurs sont en absolue (rep 1) ou suivant un repere ad hoc"
       << "\n# (tangent pour les coques, suivant la fibre moyenne pour les element 1D ) "
       << "\n tenseur_en_absolue_  " << (tenseur_en_absolue_ ? 1 : 0)
       << "\n choix_peau " << (choix_peau ? 1 : 0) << "  # <0 ou 1> si 1 visualisation uniquement de la peau"
       << "\n choix_legende " << (choix_legende ? 1 : 0) << "  # <0 ou 1> si 1  affichage de la legende"
       << "\n choix_min_max " << choix_min_max
       << "  # <0 ou 1 ou 2> si 1 min max calcule automatiquement, 2 auto en % par incre"
       << "\n valMini " << valMini << "  # mini  <un reel> utilises si choix_min_max = 0"
       << "\n valMaxi " << valMaxi << "  # maxi  <un reel> utilises si choix_min_max = 0"
       << "\n pour_legende_min " << pour_legende_min << "  # mini  <un reel> utilises si choix_min_max = 2"
       << "\n pour_legende_max " << pour_legende_max << "  # maxi  <un reel> utilises si choix_min_max = 2"
       << "\n nb_iso_val " << nb_iso_val << "  # <un entier> nombre d'isovaleurs dans la legende"
       << "\n #   tableau de ddl a visualiser, un par maillage"
       << "\n debut_tableau_ddl ";
  // The whole table goes on one record, as pairs of quantity and flag in mesh order. With no
  // quantity chosen the two table keywords follow each other directly, a form the reader accepts.
  for (int i = 1; i <= tab_ddl.Taille(); ++i)
    sort << tab_ddl(i) << " " << ((i <= tab_valeur.Taille() && tab_valeur(i)) ? 1 : 0) << " ";
  sort << " fin_tableau_ddl "
       << "\n fin_isovaleur_vrml         # mot cle de fin des parametres pour les isovaleurs \n";
}

// LectureBloc does the reading; this method decides what its outcome means. A normal end or the
// end of the file keeps what was read, while another exception abandons the block. The end of the
// file is noted in fin_de_fichier and reported only at the very end, after the percentages have
// been checked.
void Isovaleurs_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  if (!Contient(entreePrinc.ligne_filtree_CVisu, kDebutIsovaleur)) return;
  bool fin_de_fichier = false;
  bool fin_lue = false;
  // kept for restoring
  const bool sauve_peau = choix_peau, sauve_legende = choix_legende;
  const int sauve_min_max = choix_min_max, sauve_nb_iso = nb_iso_val;
  const double sauve_mini = valMini, sauve_maxi = valMaxi;
  const Tableau<Ddl_enum_etendu> sauve_ddl = tab_ddl;
  const Tableau<bool> sauve_valeur = tab_valeur;
  const double sauve_pour_min = pour_legende_min, sauve_pour_max = pour_legende_max;
  try
  {
    std::istringstream premier(entreePrinc.ligne_filtree_CVisu);
    std::string mot;
    premier >> mot;
    // The test above accepts the keyword anywhere in the record, whereas here it must be the first
    // word. On refusal the method returns without reading a new record.
    if (mot != kDebutIsovaleur)
    {
      std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_isovaleur_vrml "
                << " on ne tiens pas compte  des parametres fournis !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebutIsovaleur);
      return;
    }
    try
    {
      // If LectureBloc throws, fin_lue stays false, so no further record is read below.
      fin_lue = LectureBloc(entreePrinc);
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      // the end of the file ends the block: what was read is kept
      if (e.code != 1) throw;
      std::cout << "\n attention : fin du fichier .CVisu avant le mot cle " << kFinIsovaleur
                << ", le bloc des isovaleurs s'arrete la ";
      entreePrinc.Erreur_ordre_CVisu(kDebutIsovaleur);
      fin_de_fichier = true;
    }
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournis !! ";
    entreePrinc.Erreur_ordre_CVisu(kDebutIsovaleur);
    choix_peau = sauve_peau;
    choix_legende = sauve_legende;
    choix_min_max = sauve_min_max;
    valMini = sauve_mini;
    valMaxi = sauve_maxi;
    nb_iso_val = sauve_nb_iso;
    // Both tables may already have been resized or partly filled when a bad entry is met, hence
    // the whole copies made before reading.
    tab_ddl = sauve_ddl;
    tab_valeur = sauve_valeur;
    if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Isovaleurs_vrml::Lecture_parametres_OrdreVisu(..";
  }
  // the two percentages come on two records: their order is checked once both are read
  if (pour_legende_min > pour_legende_max)
  {
    std::cout << "\n attention : lecture du fichier .CVisu, pour_legende_min " << pour_legende_min
              << " est superieur a pour_legende_max " << pour_legende_max << ", on garde les valeurs precedentes ";
    pour_legende_min = sauve_pour_min;
    pour_legende_max = sauve_pour_max;
  }
  // The current record is passed only if it is the end keyword. When the block stopped at a record
  // of the manager, that record must remain current for the manager to read it.
  if (fin_lue)
  {
    try
    {
      entreePrinc.NouvelleDonneeCVisu();
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      if (e.code != 1) throw;
      fin_de_fichier = true;
    }
  }
  // The caller still has to learn that there is no record left, so the exception held back above
  // is raised again now that the settings are in place.
  if (fin_de_fichier) throw UtilLecture::ErrNouvelleDonneeCVisu(1);
}

// On a return of true the end keyword is still the current record, and the caller moves past it.
// On false the current record belongs to the manager. A refused record leaves by BlocRefuse, and
// the end of the file by the exception of NouvelleDonneeCVisu.
bool Isovaleurs_vrml::LectureBloc(UtilLecture& entreePrinc)
{
  Lect_para_OrdreVisu_general(entreePrinc);
  // This record is optional but recognised only at this place: further down, the loop would report
  // it as unknown and skip it.
  if (Contient(entreePrinc.ligne_filtree_CVisu, "tenseur_en_absolue_"))
  {
    std::istringstream flot(entreePrinc.ligne_filtree_CVisu);
    std::string mot;
    flot >> mot;
    if (mot != "tenseur_en_absolue_")
    {
      std::cout << "\n lecture de l'indicateur de type de tensue, on a lue ( " << mot
                << " ) et on attendait tenseur_en_absolue_"
                << " la suite de la lecture du .CVisu risque d'etre completement fausse, on arrete !!";
      throw BlocRefuse();
    }
    Booleen(flot, mot, tenseur_en_absolue_);
    entreePrinc.NouvelleDonneeCVisu();
  }
  while (true)
  {
    const std::string ligne = entreePrinc.ligne_filtree_CVisu;
    if (Contient(ligne, kFinIsovaleur)) return true;
    std::istringstream flot(ligne);
    std::string mot;
    flot >> mot;
    if (FinDeBlocManager(ligne))
    {
      // the end keyword is missing: the block ends here and the record goes back to the manager
      std::cout << "\n attention : le bloc " << kDebutIsovaleur << " n'a pas de mot cle " << kFinIsovaleur << ", il s'arrete avant ( "
                << mot << " ) ";
      return false;
    }
    // The records may come in any order. One that is absent leaves its setting as it was, and for
    // one given twice the last accepted value stands.
    if (mot == "choix_peau")
      Booleen(flot, mot, choix_peau);
    else if (mot == "choix_legende")
      Booleen(flot, mot, choix_legende);
    else if (mot == "choix_min_max")
      Entier(flot, mot, choix_min_max, 0, 3);
    else if (mot == "nb_iso_val")
      Entier(flot, mot, nb_iso_val, kNbIsoMini, kNbIsoMaxi);
    else if (mot == "valMini")
      Reel(flot, mot, valMini);
    else if (mot == "valMaxi")
      Reel(flot, mot, valMaxi);
    else if (mot == "pour_legende_min")
      Reel(flot, mot, pour_legende_min);
    else if (mot == "pour_legende_max")
      Reel(flot, mot, pour_legende_max);
    else if (mot == "debut_tableau_ddl")
    {
      std::string nom;
      // The first word is read ahead to tell an empty table from a filled one. If it is already
      // fin_tableau_ddl, the quantities chosen earlier are kept.
      if (!(flot >> nom)) throw BlocRefuse();
      if (nom != "fin_tableau_ddl")
      {
        // The number of pairs expected comes from the list of available quantities, one entry per
        // mesh, and not from the record. Init_liste_isovaleur must therefore have filled that list
        // before the block is read.
        const int n = ddl_dispo.Taille();
        tab_ddl.Change_taille(n);
        tab_valeur.Change_taille(n, false);
        for (int i = 1; i <= n; ++i)
        {
          // The first name is already in nom. For two meshes and a record holding A 1 B 0, the
          // first turn uses A and reads 1, and the second reads B and then 0. A record that runs
          // out of names is refused.
          if (i > 1 && !(flot >> nom)) throw BlocRefuse();
          // The name is checked before a Ddl_enum_etendu is built from it.
          if (!Ddl_enum_etendu::VerifExistence(nom))
          {
            std::cout << "\n erreur en lecture du fichier .CVisu, le ddl ( " << nom << " ) n'existe pas ";
            throw BlocRefuse();
          }
          tab_ddl(i) = Ddl_enum_etendu(nom);
          std::string drapeau;
          flot >> drapeau;
          // A missing flag leaves drapeau empty, so it is refused here like a wrong one.
          if (drapeau != "0" && drapeau != "1")
          {
            std::cout << "\n erreur en lecture du fichier .CVisu, pour le ddl " << nom
                      << " on attendait 0 ou 1 et on a lu ( " << drapeau << " ) ";
            throw BlocRefuse();
          }
          tab_valeur(i) = (drapeau == "1");
        }
      }
    }
    else
      std::cout << "\n attention : enregistrement non reconnu dans le bloc " << kDebutIsovaleur << " du fichier .CVisu, "
                << "on l'ignore : " << ligne;
    // Reached after unknown records too, so that the loop moves on. At the end of the file this
    // call throws, and the settings read so far are kept by the caller.
    entreePrinc.NouvelleDonneeCVisu();
  }
}

const char* Isovaleurs_vrml::Mot_debut_CVisu() const { return kDebutIsovaleur; }
