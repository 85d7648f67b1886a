// Linear buckling: construction, parameters of the command file and of the restart file.

#include "algorithms/buckling/AlgoriFlambLineaire.h"
#include "algorithms/LectureParametres.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "Resolin/MatBand.h"
#include "Resolin/Mat_abstraite.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"

namespace
{
// The trailing equals sign belongs to the word. Both readers take it with >>, which splits at
// blanks only, so "methode_et_nbDeValeurPropre= 1 3" matches while "methode_et_nbDeValeurPropre=1
// 3" gives a longer word and is refused. Writing and reading of the restart file share this
// constant, so their text stays the same.
const char* const kMotParametres = "methode_et_nbDeValeurPropre=";

// ", fichier <file> ligne <line>" of the current record of the command file.
std::string Lieu(const UtilLecture& entreePrinc)
{
  const bool fr = ParaGlob::Francais();
  return (fr ? ", fichier " : ", file ") + entreePrinc.Nom_fichier_courant() + (fr ? " ligne " : " line ") +
         std::to_string(entreePrinc.Numero_ligne_courante());
}

// Message of a wrong word in place of the parameters' keyword (lieu: the record's place, or
// empty), then stop.
[[noreturn]] void MotInattendu(const std::string& mot, const char* fonction, const std::string& lieu = "")
{
  KV_ARRET("\n erreur en lecture du paramËtre de l'algorithme de flambement lineaire"
           << "\n on attendait le mot : methode_et_nbDeValeurPropre= , au lieu de " << mot
           << "\n AlgoriFlambLineaire::" << fonction << "( ... " << lieu);
}

// The method then the number of eigenvalues after the keyword: the number is a whole
// number from 1 to the largest int, the word read is shown otherwise (with lieu). False when
// no number can be read.
bool LitMethodeEtNombre(std::istream& ent, double& methode, double& nb, const char* fonction,
                        const std::string& lieu = "")
{
  // The number is taken as a word, not as a double, so that its whole text can be judged and
  // quoted in the message as it was typed.
  std::string mot;
  ent >> methode >> mot;
  if (ent.fail())
    return false;
  char* fin = nullptr;
  const double v = std::strtod(mot.c_str(), &fin);
  // strtod must use up the whole word: "abc" leaves fin at the start and "3x" leaves it on the x,
  // and both return false. "1e2" is read to its end and gives 100.
  if (fin == mot.c_str() || *fin != '\0')
    return false;
  // Words that are readable but unusable stop here instead of returning false: strtod accepts
  // "nan" and "inf", and 2.5 differs from its floor 2. The upper bound keeps the later conversion
  // to int in Valeurs_propres defined.
  KV_VERIF(std::isfinite(v) && v >= 1. && v <= std::numeric_limits<int>::max() && v == std::floor(v),
           "\n erreur: le nombre de valeurs propres apres " << kMotParametres << " doit etre un entier de 1 a "
                                                           << std::numeric_limits<int>::max() << " et non " << mot
                                                           << "\n AlgoriFlambLineaire::" << fonction << "( ... "
                                                           << lieu);
  // nb changes only on success, whereas methode may already be overwritten when false is returned;
  // callers therefore pass local variables.
  nb = v;
  return true;
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoriFlambLineaire::AlgoriFlambLineaire() : Algori() {}

AlgoriFlambLineaire::AlgoriFlambLineaire(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                         const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(flambement_lineaire_en_implicite_non_dynamique, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul,
             entreePrinc)
{
  // The calls made from here resolve to this class's own versions, since virtual dispatch in a
  // constructor goes no further down than the class being built.
  switch (entreePrinc.Lec_ent_info())
  {
    case 0: lecture_Parametres(entreePrinc); break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
  // Needed in each mode: after a reading it only sets the two pointers again, while in the modes
  // that read nothing it can also supply the defaults.
  Pointe_parametres();
}

// The pointers must aim at the copy's own table, not at the source's. The other members, absent
// from the initialiser list, start null or empty, so the two objects never delete the same
// matrices or assembler.
AlgoriFlambLineaire::AlgoriFlambLineaire(const AlgoriFlambLineaire& algo) : Algori(algo) { Pointe_parametres(); }

AlgoriFlambLineaire::~AlgoriFlambLineaire()
{
  // Also right when Execution never ran: the table is then empty and deleting a null assembler
  // does nothing.
  Libere_matrices();
  delete assembleur;
}

// Defined here because converting MatBand* to its base needs the full type, which the header only
// declares.
const Mat_abstraite* AlgoriFlambLineaire::Raideur_geometrique() const { return mat_geom.get(); }

// The two pointers look into the storage of paraTypeCalcul, so this must be called again after
// anything that may resize the table.
void AlgoriFlambLineaire::Pointe_parametres()
{
  // A table that already has two entries keeps its values; any other size is replaced by method 1
  // and 0 eigenvalues.
  if (paraTypeCalcul.Taille() != 2)
  {
    paraTypeCalcul.Change_taille(2);
    paraTypeCalcul(1) = 1.;
    paraTypeCalcul(2) = 0.;
  }
  methode = &paraTypeCalcul(1);
  nb_valeur_propre = &paraTypeCalcul(2);
}

void AlgoriFlambLineaire::Libere_matrices()
{
  // The table owns the matrices and mato is only an alias of its first entry, so mato is never
  // deleted itself. Emptying the table and clearing mato makes a second call harmless and leaves
  // no dangling pointer; Execution relies on this before it chooses new matrices.
  for (int i = 1; i <= tab_mato.Taille(); ++i) delete tab_mato(i);
  tab_mato = Tableau<Mat_abstraite*>();
  mato = nullptr;
  mat_geom.reset();
}

Algori* AlgoriFlambLineaire::New_idem(const Algori* algo) const
{
  // The static_cast below checks nothing at run time, so the type is verified first. algo is
  // dereferenced here and must not be null.
  KV_VERIF(algo->TypeDeCalcul() == flambement_lineaire_en_implicite_non_dynamique,
           "\n *** erreur lors de la creation par copie d'un algo FLAMB_LINEAIRE "
               << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
               << " arret !! " << std::flush);
  return new AlgoriFlambLineaire(*static_cast<const AlgoriFlambLineaire*>(algo));
}

void AlgoriFlambLineaire::MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                        VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                        LesContacts*, Resultats*)
{
  KV_ARRET("\n MiseAJourAlgo(.. pas encore operationnelle ");
}

// ------------------------------------------------------------------ command file

void AlgoriFlambLineaire::lecture_Parametres(UtilLecture& entreePrinc)
{
  paraTypeCalcul.Change_taille(2);
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(flambement_lineaire_en_implicite_non_dynamique);
  deja_lue_entete_parametre = 1;
  MotCle motCle(tab_Zero_string());
  lecture_parametres::VersMotCleSuivant(entreePrinc, true);

  // The keyword is searched anywhere in the filtered line, and the values are expected on the next
  // record.
  if (entreePrinc.ligne_filtree.find("PARA_TYPE_DE_CALCUL") != std::string::npos)
  {
    deja_lue_entete_parametre = 2;
    entreePrinc.NouvelleDonnee();
    std::string mot;
    *entreePrinc.flot_donnee >> mot;
    if (mot != kMotParametres)
      MotInattendu(mot, "lecture_Parametres", Lieu(entreePrinc));
    // Values go through locals and reach the table only after every check: "1 3" ends as entries 1
    // and 3.
    double m = 0., nb = 0.;
    KV_VERIF(LitMethodeEtNombre(*entreePrinc.flot_donnee, m, nb, "lecture_Parametres", Lieu(entreePrinc)),
             "\n erreur en lecture de la methode et du nombre de valeurs propres "
                 << "apres " << kMotParametres << "\n AlgoriFlambLineaire::lecture_Parametres( ... "
                 << Lieu(entreePrinc));
    // one method only: another would be computed as this one without a word
    KV_VERIF(m == 1., "\n erreur: seule la methode 1 existe pour le flambement lineaire, et non " << m << " apres "
                          << kMotParametres << "\n AlgoriFlambLineaire::lecture_Parametres( ... "
                          << Lieu(entreePrinc));
    // the record holds the method and the number alone
    entreePrinc.Fin_enregistrement(std::string(kMotParametres) + " et ses deux valeurs");
    paraTypeCalcul(1) = m;
    paraTypeCalcul(2) = nb;
  }
  else
    // without it the calculation would compute no eigenvalue
    KV_ARRET("\n erreur: le calcul de flambement lineaire demande le bloc PARA_TYPE_DE_CALCUL, suivi de "
             << kMotParametres << " <methode> <nombre de valeurs propres>"
             << "\n AlgoriFlambLineaire::lecture_Parametres( ... ");
  // The resize at the top may have moved the entries, so the pointers are taken again; the size is
  // now 2 and the values just read are kept.
  Pointe_parametres();
  // A line whose keyword motCle recognises is left in place for the base's reading that follows;
  // any other line is stepped past.
  if (!motCle.SimotCle(entreePrinc.ligne_filtree))
    entreePrinc.NouvelleDonnee();
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriFlambLineaire::Info_commande_parametres(UtilLecture& entreePrinc)
{
  // The stream is dereferenced just below, so its presence is checked first.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction "
               << "\n AlgoriFlambLineaire::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#----------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associe au calcul de flambement lineaire |"
       << "\n#----------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #   ................................................................................."
       << "\n  #  / seule la methode 1 est valide actuellement pour des matrices carres uniquement/"
       << "\n  # / le second chiffre = nb de valeur propre                                       /"
       << "\n  #................................................................................"
       << "\n        methode_et_nbDeValeurPropre= 1  1 ";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

// ------------------------------------------------------------------ restart file

void AlgoriFlambLineaire::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  // The cast to an integer matters because a stream's default format keeps six significant digits:
  // 1234567 as a double would be written 1.23457e+06 and read back as 1234570, a whole number that
  // no check would refuse.
  if (cas != 1)
    return;
  // on its own line: the frame of the base ends on the type name
  // the number of eigenvalues is whole: every digit of it
  sort << "\n " << kMotParametres << " " << paraTypeCalcul(1) << " " << static_cast<long long>(paraTypeCalcul(2))
       << " ";
}

void AlgoriFlambLineaire::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (cas != 1)
    return;
  paraTypeCalcul.Change_taille(2);
  if (disponible)
  {
    std::string mot;
    // >> skips the newline and blank written ahead of the keyword.
    ent >> mot;
    if (mot != kMotParametres)
      MotInattendu(mot, "Lecture_Base_info_Parametre");
    double m = 0., nb = 0.;
    // No place is passed, since a plain stream has no current record to name.
    KV_VERIF(LitMethodeEtNombre(ent, m, nb, "Lecture_Base_info_Parametre"),
             "\n erreur en lecture de la methode et du nombre de valeurs propres apres "
                 << kMotParametres << "\n AlgoriFlambLineaire::Lecture_Base_info_Parametre( ... ");
    paraTypeCalcul(1) = m;
    paraTypeCalcul(2) = nb;
  }
  else
  {
    paraTypeCalcul(1) = 1.;
    paraTypeCalcul(2) = 0.;
  }
  // Serves both branches, as the resize above comes before either of them.
  Pointe_parametres();
}
