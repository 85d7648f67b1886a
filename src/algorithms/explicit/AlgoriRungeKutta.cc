// Runge-Kutta dynamics: construction, parameters of the command file and of the restart
// file, template of the command-file builder.

#include "algorithms/explicit/AlgoriRungeKutta.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <istream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "assembly/Assemblage.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

namespace
{
// Builds, copies and frees the Runge-Kutta dynamics algorithm, and moves its five control
// parameters between the command file, the restart file and the members. On construction the
// parameters are read or their template written, then the evaluation limit is handed to the
// integrator alg_edp, which keeps its own. Command-file reading starts from defaults and
// overwrites what the record gives, while the restart reader works on local variables and changes
// members once its checks have passed. Both readers raise the relative tolerance to the
// integrator's minimum. Restart records come in two cases: 1 for the parameters, 2 for the pilot's
// state after the last increment.
const char* const kRkNomLecture = "\n AlgoriRungeKutta::lecture_Parametres( ... ";

}  // namespace

// ------------------------------------------------------------------ construction

AlgoriRungeKutta::AlgoriRungeKutta() : AlgoriExplicite()
{
  std::cout << "\n constructeur par defaut de AlgoriRungeKutta, ne doit pas etre utilise !!";
  Sortie(1);
}

AlgoriRungeKutta::AlgoriRungeKutta(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriExplicite(dynamique_Runge_Kutta, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      tab_nb_assemb(3), tab_ddl_XVG(3, NU_DDL)
{
  // Called from this body because the object is by now an AlgoriRungeKutta: virtual calls made
  // from here reach this class's reader and template writer, which the base constructor could not
  // do.
  Parametres_selon_mode(entreePrinc);
  // Must follow the reading, since lecture_Parametres only fills the member nbMaxiAppel and leaves
  // the integrator's own limit untouched.
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
}

// The owned matrices and assemblies are not listed here, so they keep the nullptr of their
// declarations: two objects never delete the same one. The step, the managers and the pilot's
// state likewise restart from their declared values.
AlgoriRungeKutta::AlgoriRungeKutta(const AlgoriRungeKutta& algo)
    : AlgoriExplicite(algo), tab_nb_assemb(3), tab_ddl_XVG(3, NU_DDL), cas_kutta(algo.cas_kutta),
      erreurAbsolue(algo.erreurAbsolue), erreurRelative(algo.erreurRelative), nbMaxiAppel(algo.nbMaxiAppel),
      pilotage_un_step(algo.pilotage_un_step), estime_erreur_direct(algo.estime_erreur_direct),
      val_initiale(algo.val_initiale), der_initiale(algo.der_initiale), val_finale(algo.val_finale),
      der_finale(algo.der_finale)
{
  // alg_edp is built afresh rather than copied, so the copied limit has to be given to it again.
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
}

AlgoriRungeKutta::~AlgoriRungeKutta()
{
  Libere();
}

// Frees the matrices and assemblies this object owns; the managers (meshes, loads, conditions and
// so on) belong to others and are left alone. Deleting a null pointer does nothing, and the
// pointers are reset afterwards, so a call before any allocation, or a second call, does no harm.
void AlgoriRungeKutta::Libere()
{
  delete mat_masse;
  delete mat_masse_sauve;
  delete mat_visqueuse;
  mat_masse = mat_masse_sauve = mat_visqueuse = nullptr;
  delete Ass_X;
  delete Ass_V;
  delete Ass_G;
  Ass_X = Ass_V = Ass_G = nullptr;
}

// Gives the values that hold when a keyword is absent from the command file. They replace the
// initial values of the member declarations, so after a reading without algoErrRel_ the relative
// tolerance starts from 1e-4, not 1e-5.
void AlgoriRungeKutta::Defauts_parametres()
{
  cas_kutta = 5;
  erreurAbsolue = 1e-4;
  erreurRelative = 1e-4;
  nbMaxiAppel = 2000;
  pilotage_un_step = false;
}

// Copies the algorithm passed in, not the object it is called on; algo must not be null, and the
// caller receives ownership of the new object. The type is tested first because the static_cast
// below makes no check of its own.
Algori* AlgoriRungeKutta::New_idem(const Algori* algo) const
{
  if (algo->TypeDeCalcul() != dynamique_Runge_Kutta)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_RUNGE_KUTTA "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new AlgoriRungeKutta(*static_cast<const AlgoriRungeKutta*>(algo));
}

bool AlgoriRungeKutta::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

void AlgoriRungeKutta::Execution(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                 LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge_, LesCondLim* lesCondLim_, LesContacts* lesContacts_,
                                 Resultats* resultats)
{
  Execution_increments(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, varExpor, lesLoisDeComp,
                       divStock, charge_, lesCondLim_, lesContacts_, resultats);
}

// ------------------------------------------------------------------ command file

void AlgoriRungeKutta::lecture_Parametres(UtilLecture& entreePrinc)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_Runge_Kutta);
  Defauts_parametres();
  if (Entete_parametres(entreePrinc))
  {
    // Becomes true as soon as one parameter of this class is read; it decides below whether the
    // record has been used and must be closed.
    bool lu = false;
    // a value out of its range: refused with the place of its record
    auto refuse = [&entreePrinc](const std::string& message) {
      std::cout << message << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                << entreePrinc.Numero_ligne_courante() << kRkNomLecture;
      Sortie(1);
    };
    // An absent keyword leaves the default in place. The keywords are looked for in one fixed
    // order, the one the template asks the user to follow on the line.
    if (Lit_parametre(entreePrinc, "algo_kutta_", "\n erreur en lecture du type de Runge Kutta ", kRkNomLecture,
                      cas_kutta))
    {
      if (cas_kutta < 3 || cas_kutta > 5)
        refuse("\n erreur en lecture du type de de Runge Kutta \n on attendait une valeur comprise entre 3 et 5 "
               "au lieu de: " + std::to_string(cas_kutta));
      lu = true;
    }
    // Reads one optional tolerance into v: without its keyword, v and lu stay as they were. Zero
    // is accepted, a negative value such as -1e-4 is refused with the keyword and the value in the
    // message.
    auto tolerance = [&](const char* mot, const char* message, double& v) {
      if (!Lit_parametre(entreePrinc, mot, message, kRkNomLecture, v))
        return;
      if (v < 0.)
      {
        std::ostringstream m;
        m << message << "\n " << mot << " est une tolerance, positive ou nulle, au lieu de: " << v;
        refuse(m.str());
      }
      lu = true;
    };
    tolerance("algoErrAbs_", "\n erreur en lecture de l'erreur absolue ", erreurAbsolue);
    tolerance("algoErrRel_", "\n erreur en lecture de l'erreur relative ", erreurRelative);
    // below the smallest relative tolerance the pairs can meet, raised to it
    erreurRelative = std::max(erreurRelative, Algo_edp::Relerr_min());
    if (Lit_parametre(entreePrinc, "nbMaxiCall_", "\n erreur en lecture du nombre maxi d'appel de la fonction derivee ",
                      kRkNomLecture, nbMaxiAppel))
      lu = true;
    // This keyword carries no value: its presence alone switches the piloting on, so only the word
    // itself is consumed.
    if (Contient(entreePrinc, "pilotage_un_step_"))
    {
      lecture_parametres::LitMot(entreePrinc, "pilotage_un_step_", "\n erreur en lecture du pilotage  un step = un pas de temps", kRkNomLecture);
      pilotage_un_step = true;
      lu = true;
    }
    // The record is closed and the next one loaded only if something was read here and no global
    // keyword stands on the current line. Otherwise the line stays current for the readers that
    // follow.
    if (lu && !lecture_parametres::ContientMotCleGlobal(entreePrinc))
    {
      entreePrinc.Fin_enregistrement("les parametres de l'algorithme de runge-kutta");
      entreePrinc.NouvelleDonnee();
    }
  }
  // Outside the test on the header, so the base class reads its own parameters even when this
  // section is absent.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriRungeKutta::Info_commande_parametres(UtilLecture& entreePrinc)
{
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoriRungeKutta::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  // The values on the sample line show the syntax and are not the defaults: it gives 100
  // evaluations, for instance, where Defauts_parametres sets 2000.
  sort << "\n#-----------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs ) associes au calcul de dynamique explicite      |"
       << "\n#|  definition des parametres de controle pour Runge Kutta                    |"
       << "\n#-----------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #  ..................................................................................."
       << "\n  # / le type de Runge_kutta: 3 pour une methode imbriquee 2-3, 4 pour 3-4, 5 pour 4-5 /"
       << "\n  # / l'erreur absolue  et l'erreur relative  finale sur X et V                        /"
       << "\n  # / le nombre maxi d'appel de la fonction derivee (gamma et V)                       /"
       << "\n  # / pilotage pour avoir un seul step par pas de temps, par defaut pas de pilotage    /"
       << "\n  # / si ce parametre est present donc actif, le pas de temps est calcule automati-    /"
       << "\n  # / quement. Le  pas de temps dans le .info sert uniquement au debut.                /"
       << "\n  # /  ** parametres tous facultatifs : (mettre les parametres sur une meme ligne et   /"
       << "\n  # /                               dans l'ordre (meme si certain manque)        ***   /"
       << "\n  #....................................................................................."
       << "\n   algo_kutta_  5  algoErrAbs_  1.e-3  algoErrRel_ 1.e-5  nbMaxiCall_  100 pilotage_un_step_ ";
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

void AlgoriRungeKutta::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  if (enu != XML_ACTION_INTERACTIVE)
    return;
  // The opening documentation tag comes with the doc argument while the closing one is written
  // here, so each text passed must begin with that tag or the XML is unbalanced.
  auto bloc = [&sort](const char* nom, const char* doc) {
    sort << "\n<xs:complexType name=\"" << nom << "\" >"
         << "\n    <xs:annotation>" << doc << "\n      </xs:documentation>"
         << "\n    </xs:annotation>"
         << "\n</xs:complexType>";
  };
  sort << "\n <!--  ********** algorithme dynamique explicite dfc ********************  -->";
  bloc("INIT", "\n      <xs:documentation> initialisation de l'algo ");
  bloc("EXECUTION",
       "\n      <xs:documentation> execution de l'ensemble de l'algo, sans l'initialisation et la derniere passe ");
  bloc("FIN_ALGO_EXPLI", "\n      <xs:documentation>  fin de l'algo ");
}

// ------------------------------------------------------------------ restart file

void AlgoriRungeKutta::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  switch (cas)
  {
    case 1:
      // Each label is followed by a space before its value, because the reader splits the record
      // on white space. It reads by position, so the order here must match the reader's.
      sort << "\n cas_kutta= " << cas_kutta << " erreurAbsolue= " << erreurAbsolue
           << " erreurRelative= " << erreurRelative << " nbMaxiAppel= " << nbMaxiAppel
           << " pilotage_un_step= " << pilotage_un_step << " ";
      break;
    case 2:
    {
      // With 17 significant digits a double is read back exactly, so a restarted pilot sees the
      // same error and scale as before the stop.
      const std::streamsize prec = sort.precision(17);
      sort << "\n pilotage_dernier_increment: nb_step= " << nb_step_dernier << " erreur= " << estime_erreur
           << " echelle= " << echelle_etat << " echec= " << (echec_integration ? 1 : 0) << " ";
      // The stream belongs to the caller, whose precision is put back for whatever is written
      // next.
      sort.precision(prec);
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "AlgoriRungeKutta::Ecrit_Base_info_Parametre(ostream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}

void AlgoriRungeKutta::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (!disponible)
    return;
  switch (cas)
  {
    case 1:
    {
      // Everything goes into locals first, so a record that fails a check does not leave the
      // members half updated.
      std::string mot;
      int kutta = 0, maxi = 0;
      double abs = 0., rel = 0.;
      bool pilote = false;
      // The labels are read into mot and dropped without comparison; only the order of the values
      // counts. A failure anywhere makes the later extractions fail too, so the single test below
      // covers the whole line.
      ent >> mot >> kutta >> mot >> abs >> mot >> rel >> mot >> maxi >> mot >> pilote;
      const char* const appel = "\n AlgoriRungeKutta::Lecture_Base_info_Parametre( ... ";
      KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de Runge Kutta" << appel);
      KV_VERIF(kutta >= 3 && kutta <= 5, "\n erreur en lecture du type de de Runge Kutta "
                                             << "\n on attendait une valeur comprise entre 3 et 5 au lieu de: "
                                             << kutta << appel);
      KV_VERIF(maxi > 0, "\n erreur en lecture du nombre maxi d'appel de la fonction derivee "
                             << "\n on attendait une valeur positive au lieu de: " << maxi << appel);
      KV_VERIF(abs >= 0. && rel >= 0., "\n erreur en lecture des tolerances de Runge Kutta, positives ou nulles au lieu de: "
                                           << abs << " " << rel << appel);
      cas_kutta = kutta;
      erreurAbsolue = abs;
      erreurRelative = std::max(rel, Algo_edp::Relerr_min());
      nbMaxiAppel = maxi;
      pilotage_un_step = pilote;
      // The integrator holds its own limit, so changing the member alone would leave the old one
      // in force.
      alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
      break;
    }
    case 2:
    {
      const char* const appel = "\n AlgoriRungeKutta::Lecture_Base_info_Parametre( ... ";
      std::string mot;
      // Reads one word and requires it to be the expected label. It also catches a bad number just
      // before it: with "nb_step= abc" the extraction of nb fails, the stream stays in failure,
      // and the check for "erreur=" reports it.
      auto etiquette = [&](const char* attendu) {
        ent >> mot;
        KV_VERIF(!ent.fail() && mot == attendu, "\n erreur en lecture du pilotage de Runge Kutta: on attendait le mot cle "
                                                    << attendu << " et on a lu " << mot << appel);
      };
      // a record of an older build holds no pilot's state: the pilot starts afresh
      ent >> std::ws;
      // A record with the pilot's state begins with the letter p of its first label. peek leaves
      // the dash in the stream for the next reader; at the end of the stream the test is false and
      // the first label check reports the failure.
      if (ent.peek() == '-')
      {
        nb_step_dernier = 0;
        echec_integration = false;
        break;
      }
      int nb = 0, echec = 0;
      double erreur = 0., echelle = 0.;
      etiquette("pilotage_dernier_increment:");
      etiquette("nb_step=");
      ent >> nb;
      etiquette("erreur=");
      ent >> erreur;
      etiquette("echelle=");
      ent >> echelle;
      etiquette("echec=");
      ent >> echec;
      // Covers the last value, which no label follows, and the ranges of all four. The members are
      // assigned only after it.
      KV_VERIF(!ent.fail() && nb >= 0 && erreur >= 0. && echelle >= 0. && (echec == 0 || echec == 1),
               "\n erreur en lecture du pilotage de Runge Kutta: valeurs illisibles ou hors bornes" << appel);
      nb_step_dernier = nb;
      estime_erreur = erreur;
      echelle_etat = echelle;
      echec_integration = (echec == 1);
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "AlgoriRungeKutta::Lecture_Base_info_Parametre(istream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}
