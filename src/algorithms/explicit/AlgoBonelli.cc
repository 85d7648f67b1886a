// Bonelli scheme: construction, parameters and their coefficients, restart block,
// template of the command-file builder.

#include "algorithms/explicit/AlgoBonelli.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/LectureParametres.h"
#include "assembly/Assemblage.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "reference_elements/GeomSeg.h"

namespace
{
// Sets up the explicit Bonelli scheme: it reads the parameters from the command file, derives the
// coefficients a_a, b_b and omega_b from them, and saves or restores the whole set in the restart
// block. lecture_Parametres collects k_max, rho_b and an optional direct b, passes them through
// Coefficients_lus, then builds the time segment with Nouveau_segment. The restart takes another
// path: it reads the derived coefficients back as they were written and rebuilds only the segment.
// In both cases nb_pt_int_t has to be set before the segment is made, and a_a goes with b_b as its
// complement to 1/3.
const char* const kBonNomLecture = "\n AlgoBonelli::lecture_Parametres( ... ";

}  // namespace

// ------------------------------------------------------------------ construction

AlgoBonelli::AlgoBonelli() : AlgoriExplicite(), a_a(1. / 3. - 0.322)
{
  std::cout << "\n constructeur par defaut de AlgoBonelli, ne doit pas etre utilise !!";
  Sortie(1);
}

AlgoBonelli::AlgoBonelli(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                         const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : AlgoriExplicite(dynamique_explicite_bonelli, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc),
      a_a(1. / 3. - 0.322), tab_nb_assemb(3), tab_ddl_XVG(3, NU_DDL)
{
  // Called from the body, once the tables and the base part exist, since the reading works on
  // members of this object.
  Parametres_selon_mode(entreePrinc);
}

// The mass matrices and the three assemblers are left out of this list on purpose of ownership:
// Libere deletes them, so a pointer shared by two objects would be deleted twice. The two assembly
// tables are likewise created anew with their size of 3 instead of being taken from the source.
AlgoBonelli::AlgoBonelli(const AlgoBonelli& algo)
    : AlgoriExplicite(algo), a_a(algo.a_a), b_b(algo.b_b), k_max(algo.k_max), omega_b(algo.omega_b), rho_b(algo.rho_b),
      seg_temps(algo.seg_temps),
      nb_pt_int_t(algo.nb_pt_int_t), q_n(algo.q_n), p_n(algo.p_n), dq_1(algo.dq_1), dq_2(algo.dq_2), p_2(algo.p_2),
      F_n(algo.F_n), Fext_phi1(algo.Fext_phi1), Fext_phi2(algo.Fext_phi2), Fint_phi1(algo.Fint_phi1),
      Fint_phi2(algo.Fint_phi2), residu_q2(algo.residu_q2), residu_q1(algo.residu_q1),
      vect_inter(algo.vect_inter), vect_inter2(algo.vect_inter2), phi_pt(algo.phi_pt), tab_nb_assemb(3),
      tab_ddl_XVG(3, NU_DDL)
{
}

AlgoBonelli::~AlgoBonelli()
{
  Libere();
}

void AlgoBonelli::Libere()
{
  seg_temps.Libere();
  delete mat_masse;
  delete mat_masse_sauve;
  // Back to null so that another call to Libere, for instance from the destructor after an
  // explicit one, deletes nothing a second time.
  mat_masse = mat_masse_sauve = nullptr;
  // this object made its assemblers: it is their one owner
  delete Ass_X;
  delete Ass_V;
  delete Ass_G;
  Ass_X = Ass_V = Ass_G = nullptr;
}

Algori* AlgoBonelli::New_idem(const Algori* algo) const
{
  // This test is what makes the static_cast below valid, as the cast itself checks nothing at run
  // time.
  if (algo->TypeDeCalcul() != dynamique_explicite_bonelli)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_BONELLI "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul())
              << " arret !! " << std::flush;
    Sortie(1);
  }
  // The new object belongs to the caller, who has to delete it.
  return new AlgoBonelli(*static_cast<const AlgoBonelli*>(algo));
}

bool AlgoBonelli::ActionInteractiveAlgo()
{
  std::cout << "\n commande? ";
  return false;
}

void AlgoBonelli::Execution(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                            LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_, VariablesExporter* varExpor,
                            LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge_,
                            LesCondLim* lesCondLim_, LesContacts* lesContacts_, Resultats* resultats)
{
  // Nothing is prepared or changed here: the arguments go on in the same order, and the work on
  // the increments is done by the called method.
  Execution_increments(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, varExpor, lesLoisDeComp,
                       divStock, charge_, lesCondLim_, lesContacts_, resultats);
}

// ------------------------------------------------------------------ coefficients

bool AlgoBonelli::Coefficients(int kmax, double rho, double b_lu, double& b, double& omega)
{
  // Zero stands for "b not given", so a direct value of 0 is treated as absent and b is computed
  // from rho. The range of rho is checked even when b is given. On a refusal the method returns
  // false and leaves b and omega untouched.
  const bool donne = (b_lu != 0.);
  switch (kmax)
  {
    case 1:
      if (rho < 0.34 || rho > 1.)
        return false;
      if (donne)
      {
        // With b imposed, omega is a fixed value for the given kmax and no longer follows rho.
        b = b_lu;
        omega = 1.;
      }
      else
      {
        // Cubic polynomials in rho, written in nested form: rho = 1 gives b = 0.4506 and omega =
        // 2.2016.
        b = ((0.0909 * rho - 0.3824) * rho + 0.8043) * rho - 0.0622;
        omega = ((0.0107 * rho - 0.064) * rho + 0.3722) * rho + 1.8827;
      }
      return true;
    case 2:
      if (rho < 0. || rho > 1.)
        return false;
      if (donne)
      {
        b = b_lu;
        omega = 2.;
      }
      else
      {
        // For rho = 0.6 the nested products give b = 0.32179 and omega = 2.17054, which round to
        // the 0.322 and 2.171 used when no parameters are supplied.
        b = ((-0.5624 * rho + 1.0679) * rho - 1.0313) * rho + 0.6776;
        omega = ((0.2778 * rho - 1.057) * rho + 1.1186) * rho + 1.8199;
      }
      return true;
    case 3:
      // Exact comparison, as the coefficients below are constants tabulated for this one radius. A
      // 0.4 read from text matches, while a value computed with a rounding error would be refused.
      if (rho != 0.4)
        return false;
      if (donne)
      {
        b = b_lu;
        omega = 2.;
      }
      else
      {
        b = 0.332;
        omega = 2.753;
      }
      return true;
    default: return false;
  }
}

void AlgoBonelli::Coefficients_lus(double b_lu)
{
  // rho_b and k_max must already hold the values read; b_b and omega_b are filled in by the call.
  if (!Coefficients(k_max, rho_b, b_lu, b_b, omega_b))
  {
    std::cout << "\n erreur: le rayon spectral demande n'est pas possible ";
    switch (k_max)
    {
      case 1: std::cout << "\n il doit etre compris entre 0.34 et 1. alors que l'on a lu "; break;
      case 2: std::cout << "\n il doit etre compris entre 0. et 1. alors que l'on a lu "; break;
      default: std::cout << "\n il doit etre egal a 0.4 (valeur par defaut) alors que l'on a lu ";
    }
    std::cout << rho_b << kBonNomLecture;
    Sortie(1);
  }
  // Keeps a_a + b_b = 1/3 whichever way b was obtained: an imposed b of 0.5 gives a_a = -0.1667.
  // Any new code that changes b_b has to update a_a as well.
  a_a = 1. / 3. - b_b;
}

void AlgoBonelli::Nouveau_segment()
{
  // The previous segment is released first, so the method can be called again after a new reading
  // or a restart. The number of Gauss points is taken from nb_pt_int_t at this moment; changing it
  // later does not alter the segment.
  seg_temps.Libere();
  seg_temps.Reset(new GeomSeg(nb_pt_int_t, 2, PTI_GAUSS));
}

// ------------------------------------------------------------------ command file

void AlgoBonelli::lecture_Parametres(UtilLecture& entreePrinc)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_bonelli);
  if (Entete_parametres(entreePrinc))
  {
    // Defaults come before the reading, so a keyword missing from the line keeps its value here.
    k_max = 2;
    rho_b = 0.6;
    double b_lu = 0.;
    nb_pt_int_t = 3;
    bool lu = false;
    // The keywords are tried in a fixed order, k_max_, rho_b_, b_b_, then nb_pt_int_t_, and the
    // help text asks the user to write them in that order.
    if (Lit_parametre(entreePrinc, "k_max_", "\n erreur en lecture du nombre d'iteration de correction ",
                      kBonNomLecture, k_max))
    {
      if (k_max < 1 || k_max > 3)
      {
        std::cout << "\n erreur en lecture du nombre d'iteration de correction "
                  << "\n on attendait une valeur comprise entre 1 et 3 au lieu de: " << k_max << kBonNomLecture;
        Sortie(1);
      }
      lu = true;
    }
    if (Lit_parametre(entreePrinc, "rho_b_", "\n erreur en lecture du rayon spectral ", kBonNomLecture, rho_b))
      lu = true;
    if (Lit_parametre(entreePrinc, "b_b_", "\n erreur en lecture du facteur b_bl ", kBonNomLecture, b_lu))
      lu = true;
    if (Lit_parametre(entreePrinc, "nb_pt_int_t_", "\n erreur en lecture du nombre de point d'integration ",
                      kBonNomLecture, nb_pt_int_t))
      lu = true;
    // the coefficients first: a refusal stops before anything is owned
    Coefficients_lus(b_lu);
    Nouveau_segment();
    // The record is closed only if at least one keyword was read here and no global keyword
    // follows. Otherwise the current line stays as it is for the reading in the base class.
    if (lu && !lecture_parametres::ContientMotCleGlobal(entreePrinc))
    {
      entreePrinc.Fin_enregistrement("les parametres de l'algorithme de bonelli");
      entreePrinc.NouvelleDonnee();
    }
  }
  else
  {
    // These are rounded constants, not a call to Coefficients. A command line that spells out
    // k_max_ 2 and rho_b_ 0.6 therefore gets b_b = 0.32179 instead of 0.322, a small difference to
    // expect when comparing two runs.
    b_b = 0.322;
    k_max = 2;
    omega_b = 2.171;
    a_a = 1. / 3. - 0.322;
    rho_b = 0.6;
    nb_pt_int_t = 3;
    Nouveau_segment();
  }
  // Called in both cases, since the general parameters are read by the base class whether or not
  // Bonelli ones were supplied. It has to come last, once the Bonelli record has been dealt with.
  Algori::lecture_Parametres(entreePrinc);
}

void AlgoBonelli::Info_commande_parametres(UtilLecture& entreePrinc)
{
  // Checked before the pointer is dereferenced just below.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n AlgoBonelli::Info_commande_parametres(... ");
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#-----------------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs ) associes au calcul de dynamique explicite DG   |"
       << "\n#|  definition des parametres de controle pour Bonelli (Galerkin Discontinu)  |"
       << "\n#-----------------------------------------------------------------------------"
       << "\n"
       << "\n    PARA_TYPE_DE_CALCUL"
       << "\n  #  ..................................................................................."
       << "\n  # / k_max : 2  nombre de boucle de correction  (1, 2 ou 3), l'optimun est a priori 2 /"
       << "\n  # / rho_b : 0.6 le rayon spectral de la matrice d'amplification, a la bifurcation    /"
       << "\n  # /         pour k_max=1 (E-1C) -> rho_b peut appartenir a  [0.34,1.]                /"
       << "\n  # /         pour k_max=2 (E-2C) -> rho_b peut appartenir a  [0.0,1.]                 /"
       << "\n  # /         pour k_max=3 (E-3C) -> rho_b = 0.4 (de maniere arbitraire)               /"
       << "\n  # / nb_pt_int_t : 3 le nombre de points d'integration pour la quadrature temporelle  /"
       << "\n  # /         forces internes et externes                                            /"
       << "\n  # /  ** parametres facultatifs : (mettre les parametres sur une meme ligne et        /"
       << "\n  # /                               dans l'ordre (meme si certain manque)        ***   /"
       << "\n  #....................................................................................."
       << "\n   k_max_  2  rho_b_  0.4 nb_pt_int_t_ 3  "
       << "\n  # / a titre de test il est egalement possible d'indiquer directement la valeur de b  /"
       << "\n  # / au lieu de celle de rho_b, selon la syntaxe b_b_ et une valeur par ex: b_b_ 0.5  /"
       << "\n  # / dans ce cas le pas  critique est celui de la dfc                                 /"
       << "\n"
       << std::endl;
  // The general parameters follow the specific ones in the template, the same order in which
  // lecture_Parametres reads them.
  Info_com_parametres(entreePrinc);
}

void AlgoBonelli::SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const
{
  // The types written below concern interactive actions alone; for other values of enu the stream
  // is left unchanged.
  if (enu != XML_ACTION_INTERACTIVE)
    return;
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

// ------------------------------------------------------------------ restart block

void AlgoBonelli::Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas)
{
  switch (cas)
  {
    // Each value is preceded by a label without inner spaces and followed by a space, because the
    // restart reads label and value as separate words. Adding, removing or moving a field means
    // changing Lecture_Base_info_Parametre in the same way.
    case 1:
      sort << "\n k_max= " << k_max << " a_a= " << a_a << " b_b= " << b_b << " rho_b= " << rho_b
           << " omega_b= " << omega_b << " nb_pt_int_t= " << nb_pt_int_t << " ";
      break;
    // Nothing is written for cas 2, and the reading consumes nothing for it either, which keeps
    // the two streams in step.
    case 2: break;
    default:
      std::cout << "AlgoBonelli::Ecrit_Base_info_Parametre(ostream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}

void AlgoBonelli::Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible)
{
  // With no block available the stream is not touched and the present parameters stay in force.
  if (!disponible)
    return;
  switch (cas)
  {
    case 1:
    {
      std::string mot;
      // The values go through local variables, so the members receive them only after the checks
      // have been made on the complete block.
      int k = 0, nb = 0;
      double a = 0., b = 0., rho = 0., omega = 0.;
      // mot receives each label in turn and its content is not compared with anything: the
      // position alone decides which value goes where.
      ent >> mot >> k >> mot >> a >> mot >> b >> mot >> rho >> mot >> omega >> mot >> nb;
      const char* const appel = "\n AlgoBonelli::Lecture_Base_info_Parametre( ... ";
      KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de Bonelli" << appel);
      KV_VERIF(k >= 1 && k <= 3, "\n erreur en lecture du nombre d'iteration de correction "
                                     << "\n on attendait une valeur comprise entre 1 et 3 au lieu de: " << k
                                     << appel);
      KV_VERIF(nb >= 1, "\n erreur en lecture du nombre de point d'integration "
                            << "\n on attendait une valeur positive au lieu de: " << nb << appel);
      k_max = k;
      // a_a, b_b and omega_b are restored instead of recomputed from rho_b. A b imposed in the
      // command file is not marked as such in the block, so a new computation would replace it
      // with the polynomial value.
      a_a = a;
      b_b = b;
      rho_b = rho;
      omega_b = omega;
      nb_pt_int_t = nb;
      // The segment is not part of the block; it is rebuilt from the number of points just
      // restored.
      Nouveau_segment();
      break;
    }
    case 2: break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de sauvegarde !\n"
                << "AlgoBonelli::Lecture_Base_info_Parametre(istream&  ,const int& )"
                << " cas= " << cas << std::endl;
      Sortie(1);
  }
}
