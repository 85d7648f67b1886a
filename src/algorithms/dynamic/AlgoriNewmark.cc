// Newmark calculation: construction, parameters of the command file and of the restart
// file, template of the command-file builder, driver.

#include "algorithms/dynamic/AlgoriNewmark.h"

#include <fstream>
#include <cmath>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "conditions/Charge.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "geometry/CoordonneeLecture.h"
#include "mesh/LesMaillages.h"

namespace
{
// Ends the refusals raised while reading the command file, so that a message names the reading
// step it comes from; the restart reading passes its own text instead.
const char* const kNomLecture = "\n AlgoriNewmark::lecture_Parametres( ... ";


// After a value was read from the current record: the next record, unless the current
// one holds a section keyword.
void Avance(UtilLecture& e)
{
  // A parameter may be the last one before the next section. That section's keyword record must
  // then stay current for whoever reads it next, since advancing would skip it.
  if (!lecture_parametres::ContientMotCleGlobal(e))
    e.NouvelleDonnee();
}

// The value after a keyword: one word, a finite real; else refused naming the word read
// (or its absence) and its place.
double LireReel(UtilLecture& e, const std::string& mot)
{
  // The value is taken as a word first: if nothing is left on the record the string stays empty
  // and the message says "rien", otherwise the message can quote exactly what was written.
  std::string lu;
  *e.flot_donnee >> lu;
  double v = 0.;
  KV_VERIF(CoordonneeLecture::Reel(lu, v), "\n erreur en lecture de la valeur du parametre "
                                               << mot << " : " << (lu.empty() ? std::string("rien") : lu)
                                               << " n'est pas un reel fini, fichier " << e.Nom_fichier_courant()
                                               << " ligne " << e.Numero_ligne_courante() << kNomLecture);
  return v;
}

// beta divides the coefficients of the scheme: a value that is not strictly positive
// would make the mass infinite.
void Verif_beta(double beta, const char* appel)
{
  // Written as beta > 0 rather than as a refusal of beta <= 0, so that a NaN, which fails the
  // comparison, is refused too. Both the command file and the restart file go through this test,
  // each passing its own place in appel.
  KV_VERIF(beta > 0., "\n erreur sur le parametre beta de l'algorithme de newmark "
                          << "\n beta doit etre strictement positif, on a lu: " << beta << appel);
}

[[noreturn]] void Erreur_bloc_masse(UtilLecture& e, const char* message)
{
  // The current record is shown before the exception leaves. The function does not return, so the
  // callers' loop needs no exit of its own after it.
  e.MessageBuffer(message);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
}  // namespace

// Static: one value shared by all the Newmark calculations of the run, not one per object.
double AlgoriNewmark::coef_delta_crit = 0.;

// ------------------------------------------------------------------ construction

AlgoriNewmark::AlgoriNewmark() : Algori() {}

// Builds the calculation from a command file. The defaults are set before the reading mode is
// looked at, so each mode starts from usable parameters: mode 0 reads the file over them, -11
// writes the commented template, -12 keeps them as they are, and another mode ends the run.
AlgoriNewmark::AlgoriNewmark(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                             const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(dynamique_implicite, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      t_assemb(3), ddl_XVG(3, NU_DDL), tab_mato(1, nullptr)
{
  // Three slots used by position throughout: 1 is beta, 2 is gamma, 3 is the HHT alpha. The size
  // must be set before the defaults are written by index.
  paraTypeCalcul.Change_taille(3);
  Defauts_parametres();
  switch (entreePrinc.Lec_ent_info())
  {
    case 0: lecture_Parametres(entreePrinc); break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
  // The table refers to the same matrix as mato rather than to a copy. Libere relies on this: it
  // deletes through the table and then only clears mato.
  tab_mato(1) = mato;
}

// Copies the settings (stability flag, mass piloting choices and their target ratios, boundary
// condition mode) but not the working storage: the assembly and unknown tables are built anew, and
// tab_mato starts with one null entry, so the source's matrices are not deleted through the copy's
// table.
AlgoriNewmark::AlgoriNewmark(const AlgoriNewmark& algo)
    : Algori(algo), stabilite_inconditionnelle(algo.stabilite_inconditionnelle),
      avec_pilote_masse_scaling(algo.avec_pilote_masse_scaling), et_pilotage_force(algo.et_pilotage_force),
      ou_pilotage_force(algo.ou_pilotage_force), ratio_cible(algo.ratio_cible),
      et_pilotage_diag(algo.et_pilotage_diag), ou_pilotage_diag(algo.ou_pilotage_diag),
      ratio_cible_diag(algo.ratio_cible_diag), cL_a_chaque_iteration(algo.cL_a_chaque_iteration), t_assemb(3),
      ddl_XVG(3, NU_DDL), tab_mato(1, nullptr)
{
}

AlgoriNewmark::~AlgoriNewmark()
{
  Libere();
}

void AlgoriNewmark::Libere()
{
  // Each pointer is cleared once deleted, so that Libere can be called again without deleting
  // twice; the destructor calls it in any case.
  delete mat_masse;
  mat_masse = nullptr;
  delete assemblage_X;
  delete assemblage_V;
  delete assemblage_G;
  assemblage_X = assemblage_V = assemblage_G = nullptr;
  // The first entry can be the matrix mato points to. Deleting through the table alone frees it
  // once, after which the table goes back to a single null entry and mato is cleared, so nothing
  // is left pointing at freed memory.
  for (int i = 1; i <= tab_mato.Taille(); ++i) delete tab_mato(i);
  tab_mato = Tableau<Mat_abstraite*>(1, nullptr);
  mato = nullptr;
  // Loops over the addresses of the members, so that the assignment clears the members themselves
  // and not local copies.
  for (Vecteur** v : {&ls_delta, &ls_travail1, &ls_residu, &ls_travail2})
  {
    delete *v;
    *v = nullptr;
  }
}

void AlgoriNewmark::Defauts_parametres()
{
  // beta = 1/4 and gamma = 1/2 is the average acceleration scheme, with no HHT weighting (alpha =
  // 0). It satisfies 2 beta >= gamma exactly, 0.5 >= 0.5, which agrees with the unconditional
  // stability set below.
  paraTypeCalcul(1) = 0.25;
  paraTypeCalcul(2) = 0.5;
  paraTypeCalcul(3) = 0.;
  stabilite_inconditionnelle = true;
  cL_a_chaque_iteration = 0;
}

Algori* AlgoriNewmark::New_idem(const Algori* algo) const
{
  // The static_cast below is valid only for a Newmark calculation, so the type is tested first and
  // a mismatch ends the run. The new object belongs to the caller.
  if (algo->TypeDeCalcul() != dynamique_implicite)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_IMP "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  return new AlgoriNewmark(*static_cast<const AlgoriNewmark*>(algo));
}

bool AlgoriNewmark::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

// ------------------------------------------------------------------ driver

void AlgoriNewmark::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
}

// ------------------------------------------------------------------ command file

void AlgoriNewmark::lecture_Parametres(UtilLecture& entreePrinc)
{
  // Reads in a fixed order: the scheme (hht or beta and gamma), the optional mass piloting block,
  // the optional boundary condition setting, then the general parameters through the base class.
  // Each part leaves the next unread record current for the following one, so the parts cannot be
  // swapped in the file.
  paraTypeCalcul.Change_taille(3);
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_implicite);
  // 1 while the header keyword has not been met, 2 once it has been found. It is set on both paths
  // before the base class reading is called.
  deja_lue_entete_parametre = 1;
  lecture_parametres::VersMotCleSuivant(entreePrinc, true);

  if (!Contient(entreePrinc, "PARA_TYPE_DE_CALCUL"))
  {
    // Without the header the scheme keeps its defaults and the optional blocks below are not
    // looked for: they are accepted only under PARA_TYPE_DE_CALCUL.
    Defauts_parametres();
    Algori::lecture_Parametres(entreePrinc);
    return;
  }
  deja_lue_entete_parametre = 2;
  entreePrinc.NouvelleDonnee();
  std::string mot;
  if (Contient(entreePrinc, "hht"))
  {
    *entreePrinc.flot_donnee >> mot;
    // The record mentions hht but begins with beta_et_gamma=: the two ways of giving the scheme
    // exclude each other, because hht determines beta and gamma.
    if (mot == "beta_et_gamma=")
    {
      std::cout << "\n erreur en lecture du parametre de l'algorithme newmark "
                << "\n on attendait le mot : hht= , au lieu de " << mot << ", fichier " << entreePrinc.Nom_fichier_courant()
                << " ligne " << entreePrinc.Numero_ligne_courante()
                << "\n dans la methode hht les parametres beta et gamma sont definit à partir de hht" << kNomLecture;
      Sortie(1);
    }
    const double alpha = LireReel(entreePrinc, mot);
    paraTypeCalcul(3) = alpha;
    // Both coefficients follow from alpha. For alpha = -0.1, beta = 1.1 * 1.1 / 4 = 0.3025 and
    // gamma = 0.6. The difference 2 beta - gamma equals alpha squared over 2 (here 0.005), so the
    // criterion used in the other branch holds for whatever alpha is read.
    paraTypeCalcul(1) = (1. - alpha) * (1. - alpha) / 4.;
    paraTypeCalcul(2) = 0.5 - alpha;
    stabilite_inconditionnelle = true;
  }
  else
  {
    *entreePrinc.flot_donnee >> mot;
    if (mot != "beta_et_gamma=")
    {
      std::cout << "\n erreur en lecture du parametre de l'algorithme de newmark "
                << "\n on attendait le mot : beta_et_gamma= , au lieu de " << mot << ", fichier "
                << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante() << kNomLecture;
      Sortie(1);
    }
    // The order on the record matters: beta first, gamma second, and both are required.
    paraTypeCalcul(1) = LireReel(entreePrinc, mot);
    paraTypeCalcul(2) = LireReel(entreePrinc, mot);
    // Below one half the Newmark scheme has negative numerical damping and amplifies the
    // oscillations, whatever beta is; one half itself is accepted.
    if (paraTypeCalcul(2) < 0.5)
    {
      std::cout << "\n erreur sur le parametre gamma de l'algorithme de newmark "
                << "\n gamma doit etre superieur a 0.5 quelque soit la stabilite requise " << mot << kNomLecture;
      Sortie(1);
    }
    // The classical criterion for linear problems. beta = 0.25 with gamma = 0.5 gives 0.5 >= 0.5,
    // unconditional; beta = 0.16 with the same gamma gives 0.32 < 0.5, so stability depends on the
    // time step.
    stabilite_inconditionnelle = (2. * paraTypeCalcul(1) >= paraTypeCalcul(2));
  }
  // Must come before the move to the next record: both the test of what is left over and the
  // choice of wording look at the record the values were read from.
  entreePrinc.Fin_enregistrement(mot + (Contient(entreePrinc, "hht") ? " et sa valeur" : " et ses deux valeurs"));
  Verif_beta(paraTypeCalcul(1), kNomLecture);
  Avance(entreePrinc);

  // optional block of the mass piloting
  if (Contient(entreePrinc, "avec_pilote_masse_scaling_"))
  {
    // The block's presence alone raises this flag, even if no criterion is given inside it.
    avec_pilote_masse_scaling = true;
    // the opening keyword alone on its record, the closing one last on its own
    entreePrinc.Lecture_et_verif_mot_cle("\n AlgoriNewmark::lecture_Parametres", "avec_pilote_masse_scaling_");
    entreePrinc.Fin_enregistrement("avec_pilote_masse_scaling_");
    entreePrinc.NouvelleDonnee();
    bool fin_lue = false;
    // Keywords of the block already read, used to refuse a ratio given twice.
    std::set<std::string> vus;
    while (!fin_lue)
    {
      // Tested before each word, so that a block with its closing keyword forgotten stops at the
      // next section instead of consuming that section's records as piloting parameters.
      if (lecture_parametres::ContientMotCleGlobal(entreePrinc))
      {
        std::cout << "\n erreur de lecture des parametre de reglage de masse scaling: on n'a pas trouve le mot cle "
                  << " fin_pilote_masse_scaling_ et par contre la ligne courante contient un mot cle global  ";
        Erreur_bloc_masse(entreePrinc, "** erreur des parametres de pilotage de masse scaling **");
      }
      std::string cle;
      *entreePrinc.flot_donnee >> cle;
      // A failed extraction has two meanings here. With end of stream reached, the record is
      // simply exhausted and the block goes on with the next one, so criteria may share a record
      // or be spread over several; otherwise the stream is really in error.
      if (entreePrinc.flot_donnee->fail())
      {
        if (!entreePrinc.flot_donnee->eof())
        {
          std::cout << "\n erreur de lecture inconnue  ";
          Erreur_bloc_masse(entreePrinc, "** erreur2 des parametres de reglage de masse scaling **");
        }
        entreePrinc.NouvelleDonnee();  // record exhausted
        continue;
      }
      // Refuses the "et" and "ou" forms of the same criterion together, naming the one read
      // earlier. It throws, so the assignments after its call are not reached.
      auto incoherent = [&](const char* avant) {
        std::cout << "\n erreur en lecture on a auparavant: " << avant << " "
                  << " c'est donc incoherent (car incompatible) " << "\n AlgoriNewmark::lecture_Parametres(.. "
                  << std::endl;
        throw UtilLecture::ErrNouvelleDonnee(-1);
      };
      // a target ratio of powers or of diagonals, given once: a strictly positive number
      auto lit_ratio = [&]() {
        // insert reports false when the keyword is already in the set, which makes one call serve
        // as both the test and the record of it.
        KV_VERIF(vus.insert(cle).second, "\n erreur en lecture des parametres de masse scaling: " << cle
                                             << " est donne deux fois, fichier " << entreePrinc.Nom_fichier_courant()
                                             << " ligne " << entreePrinc.Numero_ligne_courante() << kNomLecture);
        const double r = LireReel(entreePrinc, cle);
        // A zero or negative target could not be compared meaningfully with a ratio of magnitudes,
        // so it is refused here rather than carried into the calculation.
        KV_VERIF(std::isfinite(r) && r > 0., "\n erreur en lecture des parametres de masse scaling: le ratio cible apres "
                                                 << cle << " doit etre strictement positif, on a lu: " << r
                                                 << ", fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                                                 << entreePrinc.Numero_ligne_courante() << kNomLecture);
        return r;
      };
      if (cle == "fin_pilote_masse_scaling_")
      {
        // Nothing may follow the closing keyword on its record; the loop then ends and the move to
        // the next record is made once, after it.
        entreePrinc.Fin_enregistrement(cle);
        fin_lue = true;
      }
      else if (cle == "et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_")
      {
        // The two forms store their target in the same ratio_cible, so accepting both would let
        // the second overwrite the first. The force criterion and the diagonal one have separate
        // flags and targets, and may be given together.
        if (ou_pilotage_force)
          incoherent("ou_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_");
        et_pilotage_force = true;
        ratio_cible = lit_ratio();
      }
      else if (cle == "ou_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_")
      {
        if (et_pilotage_force)
          incoherent("et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_");
        ou_pilotage_force = true;
        ratio_cible = lit_ratio();
      }
      else if (cle == "ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_")
      {
        // Same exclusion as for the forces, on the diagonal pair and its own ratio_cible_diag.
        if (et_pilotage_diag)
          incoherent("et_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_");
        ou_pilotage_diag = true;
        ratio_cible_diag = lit_ratio();
      }
      else if (cle == "et_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_")
      {
        if (ou_pilotage_diag)
          incoherent("ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_");
        et_pilotage_diag = true;
        ratio_cible_diag = lit_ratio();
      }
      else
      {
        std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu " << " on a lu : " << cle
                  << std::endl;
        if (ParaGlob::NiveauImpression() > 3)
          std::cout << "\n AlgoriNewmark::lecture_Parametres( " << std::endl;
        // An unknown word is refused rather than skipped: a misspelt criterion would otherwise
        // leave the piloting without its target.
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    Avance(entreePrinc);
  }

  // optional setting of the boundary conditions at each iteration, alone on its record
  while (Contient(entreePrinc, "cL_a_chaque_iteration_"))
  {
    entreePrinc.Lecture_et_verif_mot_cle("\n AlgoriNewmark::lecture_Parametres", "cL_a_chaque_iteration_");
    *entreePrinc.flot_donnee >> cL_a_chaque_iteration;
    // The setting may appear on several records in a row, the last value read being the one kept.
    KV_VERIF(!entreePrinc.flot_donnee->fail(), "\n erreur en lecture de la valeur du parametre cL_a_chaque_iteration_"
                                                  << ", fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                                                  << entreePrinc.Numero_ligne_courante() << kNomLecture);
    entreePrinc.Fin_enregistrement("cL_a_chaque_iteration_ et sa valeur");
    Avance(entreePrinc);
  }

  // Only a warning: the values are kept and the reading goes on. With beta_et_gamma= alpha has
  // stayed at 0 and nothing is printed; with hht= 0.05 or hht= -0.4 the message appears.
  const double alpha = paraTypeCalcul(3);
  if (alpha < -1. / 3. || alpha > 0.)
    std::cout << "\n *** attention le parametre de la methode HHT est en dehors de l'interval [-1/3,0]"
              << " la stabilite sera donc conditionnellement stable !!"
              << " \n cependant aucune modification du pas de temps propose par l'utilisateur n'est realise"
              << " \n la stabilite est donc a controler par l'utilisateur !!";
  // Last, once the records specific to Newmark are consumed: the base class takes over from the
  // current record.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoriNewmark::SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const {}

void AlgoriNewmark::Info_commande_parametres(UtilLecture& entreePrinc)
{
  // The template is written to the command file being built, so its stream must exist before it is
  // dereferenced.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoriNewmark::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#-------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associes l'algorithme de Newmark      |"
       << "\n#-------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #    ..........................................................."
       << "\n  #   / facteur beta  puis facteur gamma,  (ou facteur hht)     /"
       << "\n  #  / (dans le cas de la methode hht: beta et gamma sont fixe)/"
       << "\n  # / ( il ne sont donc pas à indiquer )                      /"
       << "\n  #..........................................................."
       << "\n      # hht=  0.05 "
       << "\n        beta_et_gamma= 0.25  0.5 "
       << "\n  #  ................................................................"
       << "\n  # / mise en place des conditions limites a chaque iteration       /"
       << "\n  #.................................................................."
       << "\n  # mot cle : cL_a_chaque_iteration_  suivi de 0 ou 1  "
       << "\n  #  par defaut == 0, c-a-d que les CL sont mises en place  "
       << "\n  # au debut de chaque increment et ensuite reste fixe pendant les iterations "
       << "\n  # == 1 : a chaque iteration, les CL sont de nouveaux imposes  "
       << "\n  #  ................................................................"
       << "\n  # / pas de temps                                                  /"
       << "\n  #.................................................................."
       << "\n  # sans DELTAtMAXI dans la section controle, le pas de temps ne depasse "
       << "\n  # jamais le DELTAt demande : il peut etre diminue apres un increment qui "
       << "\n  # ne converge pas, puis il revient au plus a DELTAt ; pour que le pilotage "
       << "\n  # puisse l'augmenter au-dela, indiquer DELTAtMAXI. Chaque changement de pas "
       << "\n  # est ecrit a l'ecran. "
       << "\n   ";
  // The general parameters are added by the base class after the Newmark part, in the same order
  // as lecture_Parametres reads them.
  Info_com_parametres(entreePrinc);
  sort << "\n" << std::endl;
}

// ------------------------------------------------------------------ restart file

void AlgoriNewmark::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  // Two kinds of record: cas 1 holds the parameters of the scheme, cas 2 the state a restart needs
  // to continue the steps; for another cas nothing is written. Labels and order must stay those
  // Lecture_Base_info_Parametre expects.
  if (cas == 2)
  {
    // the distance over which the next step looks for new contacts
    sort << " delta_X_max= " << delta_X.Max_val_abs() << " ";
    // the steps start from the positions of t: written once so only
    if (depart_depuis_t)
      sort << " depart_depuis_t= 1 ";
    // the R(t) kept is weighted by this alpha: a restart with another one weighs it again
    if (hht() != 0. && hht_t_valide)
    {
      // 17 significant digits let a double be read back exactly, so an unchanged alpha compares
      // equal after a restart. The stream's precision is put back for what is written next.
      const std::streamsize precision = sort.precision(17);
      sort << " hht_du_residu_t= " << hht() << " ";
      sort.precision(precision);
    }
    return;
  }
  if (cas != 1)
    return;
  sort << " beta_et_gamma= " << beta_newmark() << " " << gamma_newmark() << " "
       << " hht= " << hht() << " "
       << " cL_a_chaque_iteration " << cL_a_chaque_iteration << " ";
}

void AlgoriNewmark::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  if (cas == 2)
  {
    // Reset before anything is read, so that a value from a previously read record cannot survive
    // when this one is unavailable or lacks the optional parts. -1 cannot be mistaken for a
    // distance, and 0 means that no alpha was recorded.
    delta_X_max_repris = -1.;
    depart_depuis_t = false;
    hht_du_residu_lu = 0.;
    if (!disponible)
      return;
    delta_X_max_repris = Lit_delta_X_max(ent);
    // absent (older records, or steps from the prediction): the closing label is left
    std::streampos debut = ent.tellg();
    std::string mot;
    int depuis_t = 0;
    // The conditions are evaluated left to right, so the number is extracted only after the right
    // label. Anything else, including a flag other than 0 or 1, counts as absent.
    if (ent >> mot && mot == "depart_depuis_t=" && ent >> depuis_t && (depuis_t == 0 || depuis_t == 1))
    {
      depart_depuis_t = depuis_t == 1;
      // Moves the return point past the label just accepted; if the next optional part is absent,
      // the stream goes back here and not before this one.
      debut = ent.tellg();
    }
    else
    {
      // The error state has to be cleared first: seekg does nothing on a stream in failure. The
      // words read while looking for the label are then available again to the next reader.
      ent.clear();
      ent.seekg(debut);
    }
    // absent (older records, Newmark without weighting): the alpha is this calculation's
    double alpha = 0.;
    // Zero is refused because it already means "nothing recorded", and the writer puts this label
    // only for a non-zero alpha.
    if (ent >> mot && mot == "hht_du_residu_t=" && ent >> alpha && std::isfinite(alpha) && alpha != 0.)
      hht_du_residu_lu = alpha;
    else
    {
      ent.clear();
      ent.seekg(debut);
    }
    return;
  }
  if (cas != 1)
    return;
  paraTypeCalcul.Change_taille(3);
  // Without a record the calculation falls back on the average acceleration scheme, with the
  // boundary conditions set once per increment.
  if (!disponible)
  {
    paraTypeCalcul(1) = 0.25;
    paraTypeCalcul(2) = 0.5;
    paraTypeCalcul(3) = 0.;
    cL_a_chaque_iteration = 0;
    return;
  }
  const char* const appel = "\n AlgoriNewmark::Lecture_Base_info_Parametre( ... ";
  std::string mot;
  ent >> mot;
  if (mot != "beta_et_gamma=")
  {
    std::cout << "\n on attendait le mot : beta_et_gamma= , au lieu de " << mot << appel;
    Sortie(1);
  }
  // Read into locals first: the parameters in use are replaced only once the extraction has
  // succeeded and beta has been accepted.
  double beta = 0., gamma = 0., alpha = 0.;
  // Follows the order of writing: beta, gamma, the hht= label taken into mot, then alpha. A single
  // failure test afterwards covers all four, since a failed stream ignores the later extractions.
  ent >> beta >> gamma >> mot >> alpha;
  KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres beta, gamma et hht" << appel);
  Verif_beta(beta, appel);
  paraTypeCalcul(1) = beta;
  paraTypeCalcul(2) = gamma;
  paraTypeCalcul(3) = alpha;
  ent >> mot;
  if (mot != "cL_a_chaque_iteration")
  {
    std::cout << "\n erreur en lecture du parametre cL_a_chaque_iteration"
              << "\n on attendait le mot : cL_a_chaque_iteration , au lieu de " << mot << appel;
    Sortie(1);
  }
  ent >> cL_a_chaque_iteration;
}
