// Central-difference calculation: construction, parameters of the command file and of the
// restart file, template of the command-file builder, XML schema.

#include "algorithms/explicit/AlgoriDynaExpli.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "assembly/Assemblage.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"


// ------------------------------------------------------------------ construction

AlgoriDynaExpli::AlgoriDynaExpli() : AlgoriExplicite()
{
  std::cout << "\n constructeur par defaut de AlgoriDynaExpli, ne doit pas etre utilise !!";
  Sortie(1);
}

// The two tables are sized to three entries here, one each for positions, velocities and
// accelerations in that order. NU_DDL only fills the slots until the initialisation sets the real
// unknowns.
AlgoriDynaExpli::AlgoriDynaExpli(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                 const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriExplicite(dynamique_explicite, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      cas_assemblage(3), ddl_principaux(3, NU_DDL)
{
  // This call belongs in the body of this constructor: during the base constructor, virtual calls
  // would still resolve to the versions of AlgoriExplicite and not to the overrides below.
  Parametres_selon_mode(entreePrinc);
}

// Unlike the public constructor, this one does not call Parametres_selon_mode. While it runs, the
// object is not yet of the derived type, so a virtual call would miss the overrides of the derived
// scheme; that scheme has to start its own reading.
AlgoriDynaExpli::AlgoriDynaExpli(EnumTypeCalcul type, const bool avec_typeDeCalcul,
                                 const std::list<EnumSousTypeCalcul>& soustype,
                                 const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriExplicite(type, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc), cas_assemblage(3),
      ddl_principaux(3, NU_DDL)
{
}

// Members absent from this list take their in-class initial values. The matrix and assembly
// pointers therefore start null, so that two objects never delete the same memory, the time step
// is 0, and the copy must go through the initialisation before it can compute.
AlgoriDynaExpli::AlgoriDynaExpli(const AlgoriDynaExpli& algo)
    : AlgoriExplicite(algo), vitesse_a_tMoinsUnDemi(algo.vitesse_a_tMoinsUnDemi),
      vitesse_intermediaire(algo.vitesse_intermediaire), type_cal_equilibre(algo.type_cal_equilibre),
      compteur_passes(algo.compteur_passes), accelerations_a_refaire(algo.accelerations_a_refaire), cas_assemblage(3), ddl_principaux(3, NU_DDL)
{
}

AlgoriDynaExpli::~AlgoriDynaExpli()
{
  Libere();
}

// Deleting a null pointer does nothing, so this works on an object that was never initialised.
// Resetting the pointers makes a second call harmless.
void AlgoriDynaExpli::Libere()
{
  delete matrice_masse;
  delete matrice_masse_reference;
  delete matrice_viscosite;
  matrice_masse = matrice_masse_reference = matrice_viscosite = nullptr;
  delete Ass_X;
  delete Ass_V;
  delete Ass_G;
  Ass_X = Ass_V = Ass_G = nullptr;
}

// The object copied is algo, not the one the method is called on. The result is allocated with new
// and handed to the caller.
Algori* AlgoriDynaExpli::New_idem(const Algori* algo) const
{
  // static_cast checks nothing at run time, so this comparison of type tags is the only guard
  // before the conversion. A scheme derived from this class but built with another type tag is
  // refused as well.
  if (algo->TypeDeCalcul() != dynamique_explicite)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_EXP "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new AlgoriDynaExpli(*static_cast<const AlgoriDynaExpli*>(algo));
}

bool AlgoriDynaExpli::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

// ------------------------------------------------------------------ command file

void AlgoriDynaExpli::lecture_Parametres(UtilLecture& entreePrinc)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite);
  // The defaults are set before any reading, so a command file without the record gives variant 3
  // and an empty location, even if an earlier reading had set other values.
  type_cal_equilibre = 3;
  lieu_type_cal_equilibre.clear();
  if (Entete_parametres(entreePrinc))
  {
    if (Contient(entreePrinc, "type_cal_equilibre="))
    {
      std::string mot;
      int valeur = 0;
      *entreePrinc.flot_donnee >> mot >> valeur;
      // The keyword and the number must be separated by a blank. With "type_cal_equilibre=2" the
      // extraction puts the whole text in mot, the comparison fails and the reading ends here.
      if (mot != "type_cal_equilibre=")
      {
        std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                  << "\n on attendait le mot : type_cal_equilibre= , au lieu de " << mot << ", fichier "
                  << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante()
                  << "\n AlgoriDynaExpli::lecture_Parametres( ... ";
        Sortie(1);
      }
      // Both tests matter: a word in place of the number sets the fail state and leaves valeur at
      // 0, whereas 4 is read correctly but exceeds the last variant.
      if (entreePrinc.flot_donnee->fail() || valeur < 1 || valeur > 3)
      {
        std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                  << "\n on attendait une valeur 1 ou 2 ou 3 au lieu de: " << valeur << ", fichier "
                  << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante()
                  << "\n AlgoriDynaExpli::lecture_Parametres( ... ";
        Sortie(1);
      }
      type_cal_equilibre = valeur;
      // The location is recorded before NouvelleDonnee can move to another line, so that it names
      // the line holding the record.
      lieu_type_cal_equilibre = "fichier " + entreePrinc.Nom_fichier_courant() + " ligne " +
                                std::to_string(entreePrinc.Numero_ligne_courante());
      entreePrinc.Fin_enregistrement("type_cal_equilibre= " + std::to_string(valeur));
      // A line carrying a global keyword is left in place for the reader it concerns.
      if (!lecture_parametres::ContientMotCleGlobal(entreePrinc))
        entreePrinc.NouvelleDonnee();
    }
  }
  // The common parameters are read in every case, with or without the specific block, and after
  // it. Info_commande_parametres writes its template in the same order.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriDynaExpli::Info_commande_parametres(UtilLecture& entreePrinc)
{
  if (entreePrinc.Commande_pointInfo() == nullptr)
    return;
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#-----------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs ) associes au calcul de dynamique explicite      |"
       << "\n#|  definition du type d'algorithme 3 (par defaut) 2 exploratoire !!          |"
       << "\n#-----------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #  ........................................................."
       << "\n  # / type d'algorithme                                      /"
       << "\n  #.........................................................";
  // This 3 has to stay equal to the default set in lecture_Parametres and in the member
  // initialiser.
  sort << "\n        " << "type_cal_equilibre=" << " " << 3;
  sort << "\n  # " << "1 : algorithme historique: n'utilise pas l'acceleration calculee a t=0, "
       << "\n  # " << "    utilise des vitesses intermediaires en t-dt/2 et t+dt/2 "
       << "\n  # " << "2 : algorithme historique modifie pour utiliser l'acceleration calculee a t=0, "
       << "\n  # " << "    par une premiere passe qui sert a calculer gamma sans faire avancer les ddl "
       << "\n  # " << "3 : dernier algorithme (par defaut): plus de vitesses intermediaires, utilise "
       << "\n  # " << "    l'acceleration a t=0 et corrige la vitesse apres l'equilibre, d'ou une "
       << "\n  # " << "    meilleure energie cinetique ";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

void AlgoriDynaExpli::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  sort << "\n <!--  ********** algorithme dynamique explicite dfc ********************  -->";
  // The two arrays are paired by index: entry 0 gives the type INIT with its initialisation text.
  // An added action needs an entry in both and a new loop bound.
  const char* noms[3] = {"INIT", "EXECUTION", "FIN_ALGO_EXPLI"};
  const char* textes[3] = {"initialisation de l'algo ",
                           "execution de l'ensemble de l'algo, sans l'initialisation et la derniere passe ",
                           " fin de l'algo "};
  for (int i = 0; i < 3; ++i)
    sort << "\n<xs:complexType name=\"" << noms[i] << "\" >"
         << "\n    <xs:annotation>"
         << "\n      <xs:documentation> " << textes[i] << "</xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n</xs:complexType>";
}

// ------------------------------------------------------------------ restart file

void AlgoriDynaExpli::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  switch (cas)
  {
    case 1:
      // The order and the blanks are part of the format, since Lecture_Base_info_Parametre reads
      // word by word. The starred title must remain a single word: a blank inside it would shift
      // everything read after it.
      sort << "\n type_cal_equilibre= " << type_cal_equilibre << " "
           << "\n ****vitesse_globale_intermediaire_pour_algo_DFC: ";
      sort << "\n vitesse_a_tMoinsUnDemi " << vitesse_a_tMoinsUnDemi;
      break;
    case 2: sort << "\n vitesse_a_tMoinsUnDemi " << vitesse_a_tMoinsUnDemi; break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "AlgoriDynaExpli::Ecrit_Base_info_Parametre(ostream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}

void AlgoriDynaExpli::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire)
{
  // Neither the stream nor type_cal_equilibre is touched on this path.
  if (!lire)
  {
    vitesse_a_tMoinsUnDemi.Change_taille(0);
    vitesse_intermediaire.Change_taille(0);
    return;
  }
  std::string mot;
  switch (cas)
  {
    case 1:
    {
      // The value goes through a local variable, so the member changes only once the keyword and
      // the range have been accepted.
      int type = 0;
      ent >> mot >> type;
      if (mot != "type_cal_equilibre=" || ent.fail() || type < 1 || type > 3)
      {
        std::cout << "\n erreur en lecture du type de calcul d'equilibre "
                  << "\n on attendait une valeur 1 ou 2 ou 3 au lieu de: " << type
                  << "\n AlgoriDynaExpli::Lecture_Base_info_Parametre( ... ";
        Sortie(1);
      }
      type_cal_equilibre = type;
      // Skips the starred title; the next extraction takes the label and then the vector.
      ent >> mot;
      ent >> mot >> vitesse_a_tMoinsUnDemi;
      break;
    }
    // This form carries no variant number, so the test at the end of the method relies on the
    // type_cal_equilibre already held.
    case 2: ent >> mot >> vitesse_a_tMoinsUnDemi; break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "AlgoriDynaExpli::Lecture_Base_info_Parametre(istream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
  // a velocity of another model cannot be used
  const int n = X_t.Taille();
  // An empty vector on either side is accepted, as before the initialisation or when no half-step
  // velocity was saved. With 300 position unknowns, a velocity of size 0 or 300 passes and one of
  // 240 stops.
  if (n != 0 && vitesse_a_tMoinsUnDemi.Taille() != 0 && vitesse_a_tMoinsUnDemi.Taille() != n)
  {
    std::cout << "\n erreur en lecture d'un Vecteur, la taille lue n'est pas valide "
              << "\n Vecteur::Lecture(istream & ent) \n";
    Sortie(1);
  }
  // Variant 3 keeps no half-step velocity, so the one read is dropped whichever variant wrote it.
  // This comes after the size check, so a record from another model is still refused.
  if (type_cal_equilibre == 3)
    vitesse_a_tMoinsUnDemi.Change_taille(0);
}
