/*
 * Computes the axial stress of a bar and, on the implicit route, its variation with each degree of
 * freedom, and handles the reading, printing, checking and restart of the two coefficients behind
 * it. A coefficient is either a number or a curve of the temperature, and a curve that is set
 * takes precedence. Both computation routes go through Contrainte, which refreshes C10 and C01
 * from their curves, fills the member tensors epsBH and sigBH and returns the slope of the stress.
 * The tangent loop then reads those tensors, so it must follow that call. Module_young_equivalent
 * uses whatever coefficients the last evaluation left.
 */
#include "laws/hyper_potentials/MooneyRivlin1D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/hyper_potentials/LectureHyperW.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation (a curve may throw,
// the guard does).
class LiberationMR1D
{
 public:
  // Nothing is taken at construction: the object exists for what its destructor does.
  LiberationMR1D() = default;
  ~LiberationMR1D() { LibereTenseur(); }
  // A copy would call LibereTenseur a second time at the end of its own scope, so copying is
  // barred.
  LiberationMR1D(const LiberationMR1D&) = delete;
  LiberationMR1D& operator=(const LiberationMR1D&) = delete;
};

// Restart form of one coefficient: 0 and the value, or 1 and the curve.
void EcritCoefMR1D(std::ostream& sort, const char* fonction, double valeur, Courbe1D* courbe)
{
  // The leading 0 or 1 tells the reader which form follows. C01 = 0.0167 gives "0 0.0167 ", and a
  // curve gives 1, the word in fonction, then the curve's own record.
  if (courbe != nullptr)
  {
    // The label must bring its own blanks on both sides, as " fonction_C01_temperature " does;
    // without them it would stick to the 1 and the reader could not split the two.
    sort << 1 << fonction;
    LesCourbes1D::Ecriture_pour_base_info(sort, 1, courbe);
  }
  else
    sort << 0 << " " << valeur << " ";
}

}  // namespace

// ------------------------------------------------------------------ construction

MooneyRivlin1D::MooneyRivlin1D() : Loi_comp_abstraite(MOONEY_RIVLIN_1D, CAT_MECANIQUE, 1) {}

// The work tensors are not copied: each is written by a computation before being read, so the new
// law needs nothing from those of a.
MooneyRivlin1D::MooneyRivlin1D(const MooneyRivlin1D& a)
    : Loi_comp_abstraite(a),
      C10(a.C10),
      C01(a.C01),
      C10_temperature(a.C10_temperature),
      C01_temperature(a.C01_temperature)
{
}

// ------------------------------------------------------------------ reading, printing

void MooneyRivlin1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  // Searches the whole filtered record, not just the next word. It therefore tells that a keyword
  // is present somewhere on the line, and the code below still checks that it is the next word.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  // the stream of the current record (a new one for each record)
  auto flot = [&]() -> std::istringstream& { return *entreePrinc->flot_donnee; };
  // a block read again replaces what a first reading left
  C10 = C01 = Non_defini();
  // Dropping the curves matters as much as resetting the values: a curve left from a first reading
  // would overwrite the newly read number at the next computation.
  C10_temperature.Change(nullptr);
  C01_temperature.Change(nullptr);
  // Common exit for a number that cannot be read: message, context of the record, then an
  // exception, so nothing after the call runs.
  auto erreur_valeur = [&](const char* nom) {
    std::cout << "\n erreur en lecture de la valeur du coefficient " << nom
              << " de la loi de mooney rivlin 1D \n MooneyRivlin1D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << std::endl;
    entreePrinc->MessageBuffer("**erreur MooneyRivlin1D::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };

  std::string mot;
  // The order is fixed, C01 before C10. The template line "C01= 0.0167    C10= 0.145" is consumed
  // as word, number, word, number.
  flot() >> mot;
  if (mot != "C01=")
  {
    std::cout << "\n erreur en lecture du parametre C01, on attendait la chaine C01= et on a lu: " << mot
              << "\n MooneyRivlin1D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << std::endl;
    entreePrinc->MessageBuffer("**erreur1 MooneyRivlin::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // Decided by searching the record, because extracting the next word to look at it would consume
  // the number when C01 is a constant.
  if (contient("C01_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "C01_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance de C01, on aurait du lire le mot cle "
                   "C01_thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      entreePrinc->MessageBuffer("**erreur2 MooneyRivlin::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // C01 itself keeps the Non_defini() mark here; it receives a number when Contrainte evaluates
    // the curve.
    C01_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    // the curve ends its record, unless C10= follows on it
    if (!LectureHyperW::Reste(entreePrinc, "C10="))
      entreePrinc->NouvelleDonnee();
  }
  else
  {
    flot() >> C01;
    // A failed extraction stores 0, and 0 is a legal C01 (neo-Hookean bar), so the stream state
    // has to be tested: the value alone would not show the error.
    if (flot().fail() || !std::isfinite(C01))
      erreur_valeur("C01");
  }

  // After a constant C01 this word comes from the same record; after a curve it may come from the
  // next one. Going through flot() again picks the right stream in both cases.
  flot() >> mot;
  if (mot != "C10=")
  {
    std::cout << "\n erreur en lecture du parametre C10, on attendait la chaine C10= et on a lu: " << mot
              << "\n MooneyRivlin1D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << std::endl;
    entreePrinc->MessageBuffer("**erreur3 MooneyRivlin::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // The search applies to the record current at this point. With "C01= 2.   C10=
  // C10_thermo_dependant_ courbe4" the C01 test above fails, 2 is read, and this test succeeds on
  // the same line.
  if (contient("C10_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "C10_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance de C10, on aurait du lire le mot cle "
                   "C10_thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      entreePrinc->MessageBuffer("**erreur4 MooneyRivlin::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    C10_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  }
  else
  {
    flot() >> C10;
    if (flot().fail() || !std::isfinite(C10))
      erreur_valeur("C10");
  }
  // the initial shear modulus 2 (C10 + C01) must be positive
  if (!C10_temperature && !C01_temperature)
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "C10+C01=", C10 + C01, VerifCoefLoi::STRICTEMENT_POSITIF);
  // the record is left: a keyword of the block or of the tail still on it would be lost
  for (const char* m :
       {"C01=", "C10=", "C01_thermo_dependant_", "C10_thermo_dependant_", "type_de_deformation", "permet_affichage_"})
    if (LectureHyperW::Reste(entreePrinc, m))
      LectureHyperW::Mot_non_lu(entreePrinc, "MooneyRivlin1D", m);
  // Reached after a constant and after a curve alike, so the C10 record is closed here before the
  // common tail is read.
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void MooneyRivlin1D::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 1D de type mooney rivlin \n";
  // a curve may leave its own precision on the stream
  const std::streamsize precision = std::cout.precision();
  // The curve is tested before the value, since with a curve the number is merely the mark or the
  // result of the last evaluation.
  if (C01_temperature)
    std::cout << " C01 thermo dependant " << " courbe C01=f(T): " << C01_temperature->NomCourbe() << " ";
  else
    std::cout << " C01= " << C01;
  if (C10_temperature)
    std::cout << " C10 thermo dependant " << " courbe C10=f(T): " << C10_temperature->NomCourbe() << " ";
  else
    std::cout << " C10= " << C10 << " ";
  // Restored before the base class prints, so that its output does not depend on which curves were
  // shown above.
  std::cout.precision(precision);
  Affiche_don_classe_abstraite();
}

void MooneyRivlin1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // With no command file open the template is skipped, but the common part below is still called.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    sort << "\n# ----------------------------------------------------------------------------------"
         << "\n# |......  loi de comportement hyper elastique 1D de type mooney rivlin .......    |"
         << "\n# |                   .. deux coefficients C01 et C10  ..                          |"
         << "\n# ----------------------------------------------------------------------------------"
         << "\n\n#           exemple de definition de loi"
         << "\n   C01= 0.0167    C10= 0.145 "
         << "\n#   .. fin de la definition de la loi money rivlin \n";
    // "o", "O" and the digit 0 all select the short form; another answer adds the description of
    // the temperature dependence.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n#  les coefficients peuvent dependre de la temperature: le mot cle C01_thermo_dependant_"
           << "\n#  (ou C10_thermo_dependant_) suit alors C01= (ou C10=), puis le nom d'une courbe existante"
           << "\n#  ou la definition d'une courbe sans nom de reference, ex: "
           << "\n#  C01= C01_thermo_dependant_ courbe1 "
           << "\n#  C10= C10_thermo_dependant_  courbe4 "
           << "\n#  ou "
           << "\n#  C01= 2.   C10= C10_thermo_dependant_ courbe4 "
           << "\n#  une courbe termine sa ligne: la donnee suivante est sur la ligne qui suit, tandis qu'une"
           << "\n#  valeur fixe laisse la ligne continuer ";
    }
    sort << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int MooneyRivlin1D::TestComplet()
{
  // The base result is the starting value and the tests below can just lower it to 0, so an
  // incomplete base stays incomplete.
  int ret = LoiAbstraiteGeneral::TestComplet();
  // Exact comparison is right here: the mark is assigned, not computed. Both coefficients are
  // tested without an early return, so a single run reports both omissions.
  if (!C01_temperature && C01 == Non_defini())
  {
    std::cout << " \n le coefficient C01 n'est pas defini pour la loi " << Nom_comp(Id_comport()) << "\n"
              << std::flush;
    ret = 0;
  }
  if (!C10_temperature && C10 == Non_defini())
  {
    std::cout << " \n le coefficient C10 n'est pas defini pour la loi " << Nom_comp(Id_comport()) << "\n"
              << std::flush;
    ret = 0;
  }
  return ret;
}

// The arguments are not used. With C10 = 0.145 and C01 = 0.0167 the result is 6 x 0.1617 = 0.9702,
// which is also what Contrainte returns at eps = 0, where a = s = 1. With curves it follows the
// temperature of the last computation.
double MooneyRivlin1D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // the slope of the stress at zero strain
  return 6. * (C10 + C01);
}

// There is no return statement after KV_ARRET: the function relies on that macro not coming back.
double MooneyRivlin1D::HsurH0(SaveResul*) const
{
  KV_ARRET("\n MooneyRivlin1D::HsurH0(.. , methode non implante pour l'instant ");
}

// ------------------------------------------------------------------ restart

void MooneyRivlin1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The coefficients are written with the restart precision, and the caller's precision is put
    // back before the base class writes its part.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    sort << "\n  C01= ";
    // The curve is written rather than its current value, so a restarted law still follows the
    // temperature.
    EcritCoefMR1D(sort, " fonction_C01_temperature ", C01, C01_temperature.get());
    sort << "  C10= ";
    EcritCoefMR1D(sort, " fonction_C10_temperature ", C10, C10_temperature.get());
    sort.precision(ancienne);
  }
  // Outside the test on cas: the base class decides for itself what it writes in each case.
  Ecriture_don_base_info(sort, cas);
}

void MooneyRivlin1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    bool courbe = false;
    // The keyword and the 0 or 1 flag written by EcritCoefMR1D come together; the flag selects
    // which of the two branches reads the rest.
    ent >> mot >> courbe;
    if (mot != "C01=")
      KV_ARRET("\n erreur en lecture du parametres C01 de la loi de mooney rivlin 1D"
               << " on devait lire C01= avant le premier parametre "
               << " et on a lue: " << mot << " "
               << "\n MooneyRivlin1D::Lecture_base_info_loi(..." << "\n");
    if (courbe)
    {
      // Skips the label, such as fonction_C01_temperature, that stands between the flag and the
      // curve. Without this the curve reader would start one word too early.
      ent >> mot;
      // The curve held so far is released to the registry's reader, and the member takes over the
      // pointer that reader returns.
      C01_temperature.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, C01_temperature.Relache()));
    }
    else
    {
      ent >> C01;
      // A constant in the record replaces a curve the law may have held before the restart;
      // otherwise that curve would go on overwriting C01.
      C01_temperature.Change(nullptr);
    }
    ent >> mot >> courbe;
    if (mot != "C10=")
      KV_ARRET("\n erreur en lecture du parametres C10 de la loi de mooney rivlin 1D"
               << " on devait lire C10= avant le second parametre "
               << " et on a lue: " << mot << " "
               << "\n MooneyRivlin1D::Lecture_base_info_loi(..." << "\n");
    if (courbe)
    {
      ent >> mot;
      C10_temperature.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, C10_temperature.Relache()));
    }
    else
    {
      ent >> C10;
      C10_temperature.Change(nullptr);
    }
    // One test covers both coefficients, because a stream that has failed stays failed through the
    // extractions that follow.
    KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la loi de mooney rivlin 1D"
                              << "\n MooneyRivlin1D::Lecture_base_info_loi(...");
    // Not part of this record, so it is deduced again from the curves just read.
    thermo_dependant = C01_temperature || C10_temperature;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

double MooneyRivlin1D::Contrainte(bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt,
                                  TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt)
{
  const char* const ou = implicite ? "MooneyRivlin1D::Calcul_DsigmaHH_tdt" : "MooneyRivlin1D::Calcul_SigmaHH";
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << (implicite ? " MooneyRivlin1D::Calcul_DsigmaHH_tdt\n" : " MooneyRivlin1D::Calcul_SigmaHH\n"));
  // The variations are indexed by degree of freedom, so both counts must agree. Calcul_SigmaHH
  // passes the size of d_gijBB, Calcul_DsigmaHH_tdt that of d_gijBB_tdt.
  if (tab_ddl.NbDdl() != nb_var)
  {
    if (implicite)
      KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
               << " MooneyRivlin1D::Calcul_SDsigmaHH_tdt\n");
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " MooneyRivlin1D::Calcul_SigmaHH\n");
  }
  // The members themselves are overwritten with the values at this point's temperature. The law
  // object is shared between points, so this must be done at each call and before the finiteness
  // test below.
  if (C01_temperature || C10_temperature)
  {
    KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                         << Nom_comp(Id_comport()) << " thermodependante "
                                         << "\n " << ou << "(...");
    if (C01_temperature)
      C01 = C01_temperature->Valeur(*temperature);
    if (C10_temperature)
      C10 = C10_temperature->Valeur(*temperature);
  }

  // Mixed strain from the covariant one: epsBH = epsBB . gHH. The loop of Calcul_DsigmaHH_tdt
  // differentiates this product, so the two must change together.
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  const double eps = epsBH(1, 1);
  // With the Almansi strain a is 1/l^2 for the stretch l. A stretch of 2 gives eps = 0.375 and a =
  // 0.25; eps = 0.5 would be an infinite stretch.
  const double a = 1. - 2. * eps;
  // Written as the negation of what is required so that a NaN strain, for which a > 0 is false, is
  // stopped too. Past this point the square root and the divisions by a and s are defined.
  if (!(a > 0. && std::isfinite(a) && std::isfinite(C10) && std::isfinite(C01)))
  {
    std::cout << "\n erreur : 1 - 2 eps = " << a << " (C10= " << C10 << " C01= " << C01
              << ") n'est pas strictement positif et fini pour la loi " << Nom_comp(Id_comport());
    Signature_pti_encours(std::cout);
    std::cout << "\n " << ou << std::endl;
    // Thrown before sigHH_tdt is written, so the caller's stress is still untouched by this call.
    throw ErrNonConvergence_loiDeComportement();
  }
  const double s = std::sqrt(a);
  // For a = 0.25 and s = 0.5 the brackets are 4 - 0.5 = 3.5 and 2 - 0.25 = 1.75; with C10 = 0.145
  // and C01 = 0.0167 the stress is 1.015 + 0.05845 = 1.07345. At a = 1 both brackets vanish, so
  // the undeformed bar carries no stress.
  sigBH.Coor(1, 1) = 2. * C10 * (1. / a - s) + 2. * C01 * (1. / s - a);
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
  // Derivative of the stress line above, with da/deps = -2 and ds/deps = -1/s. In the same example
  // the brackets are 32 + 2 = 34 and 8 + 2 = 10, so the slope is 9.86 + 0.334 = 10.194. A change
  // to the stress formula must be carried over here.
  return 2. * C10 * (2. / (a * a) + 1. / s) + 2. * C01 * (1. / (a * s) + 2.);
}

void MooneyRivlin1D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                    BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                    Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                    EnergieMeca&, const EnergieMeca&, double&, double&,
                                    const Met_abstraite::Expli_t_tdt&)
{
  // Must stay a named local: an unnamed temporary would be destroyed at the end of this statement,
  // before the computation.
  LiberationMR1D liberation;
  // The slope is dropped, as this route needs the stress alone.
  Contrainte(false, tab_ddl, d_gijBB.Taille(), epsBB_tdt, gijHH_tdt, sigHH_tdt);
}

void MooneyRivlin1D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                         BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB&,
                                         TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                         Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                         TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca&,
                                         const EnergieMeca&, double&, double&, const Met_abstraite::Impli&)
{
  LiberationMR1D liberation;
  const int nbddl = d_gijBB_tdt.Taille();
  // Comes before the loop, which reads the epsBB_tdt and gijHH_tdt state through sigBH and the
  // slope. It also checks the dimension and the number of degrees of freedom.
  const double pente = Contrainte(true, tab_ddl, nbddl, epsBB_tdt, gijHH_tdt, sigHH_tdt);
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n MooneyRivlin1D::Calcul_DsigmaHH_tdt\n");
  const double g11 = gijHH_tdt(1, 1);
  for (int i = 1; i <= nbddl; ++i)
  {
    // Product rule on epsBH = epsBB . gHH. For a bar with g_11 = 4, g^11 = 0.25 and eps_11 = 1.5,
    // a variation dg_11 = 1 gives dg^11 = -0.0625 and deps_11 = 0.5, hence -0.09375 + 0.125 =
    // 0.03125 for the mixed strain.
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(i));
    d_epsBB(i)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    TenseurHH& dsig = *d_sigHH(i);
    // This product overwrites the caller's tensor, so it has to precede the += below. It is the
    // part due to the metric, dgHH . sigBH.
    d_gijHH_tdt(i)->Multiplie(dsig, sigBH);
    // The other part, g^11 dsigma, where dsigma is the slope times the mixed strain variation.
    // Leaving out either part would make the tangent inconsistent with sigHH = gHH . sigBH.
    travHH.Coor(1, 1) = pente * g11 * depsBH(1, 1);
    dsig += travHH;
  }
}
