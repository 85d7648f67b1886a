/*
 * Turns the mixed strain of a bar into a stress read from a curve. Both stress routes pass through
 * Contrainte, which checks the sizes, raises the strain index, evaluates the curve and sets the
 * stress, the reported moduli and the energy. The implicit route then derives the stress per
 * degree of freedom from the returned slope and the work tensor sigBH, so Contrainte must run
 * first. Reading and restart fill the same three data: curve, symmetry flag and nu.
 */
#include "laws/elastic/Iso_elas_SE1D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Sqr.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas_commun.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation (a curve may throw
// half-way).
class LiberationSE1D
{
 public:
  // Must be declared by hand: the deleted copy constructor below suppresses the implicit default
  // one.
  LiberationSE1D() = default;
  ~LiberationSE1D() { LibereTenseur(); }
  // With copying forbidden, one guard stands for one release at the end of its scope.
  LiberationSE1D(const LiberationSE1D&) = delete;
  LiberationSE1D& operator=(const LiberationSE1D&) = delete;
};

}  // namespace

// ------------------------------------------------------------------ construction

Iso_elas_SE1D::Iso_elas_SE1D() : Loi_comp_abstraite(ISO_ELAS_SE1D, CAT_MECANIQUE, 1) {}

// The work tensors are left out on purpose: a copy gets fresh ones, and the computations set them
// before reading them.
Iso_elas_SE1D::Iso_elas_SE1D(const Iso_elas_SE1D& a)
    : Loi_comp_abstraite(a), f_coefficient(a.f_coefficient), symetrie(a.symetrie), nu(a.nu)
{
}

// ------------------------------------------------------------------ reading, printing

void Iso_elas_SE1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                LesFonctions_nD& lesFonctionsnD)
{
  // Searches the whole current record without consuming a word, so the extractions from
  // flot_donnee still start where they were. The record is looked up at the call, hence the later
  // test for nu= sees the one reached after the curve.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  std::string mot;
  // Resets the default first, so a block read again without the keyword does not keep an earlier
  // non_symetrique.
  symetrie = true;
  if (contient("non_symetrique"))
  {
    *entreePrinc->flot_donnee >> mot;
    // The search found the keyword somewhere in the record, this test requires it first:
    // "f_coefficient courbe1 non_symetrique" extracts f_coefficient here and stops the reading.
    if (mot != "non_symetrique")
    {
      std::cout << "\n erreur en lecture de l'option non_symetrique, elle doit etre le premier mot "
                << " de la ligne, on a lu: " << mot << "\n Iso_elas_SE1D::LectureDonneesParticulieres  "
                << "(UtilLecture * entreePrinc) " << std::endl;
      entreePrinc->MessageBuffer("   ");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    symetrie = false;
  }
  if (!contient("f_coefficient"))
  {
    std::cout << "\n erreur en lecture de la courbe de coefficient multiplicatif "
              << " on attendait la chaine : f_coefficient"
              << "\n Iso_elas_SE1D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << std::endl;
    entreePrinc->MessageBuffer("   ");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  *entreePrinc->flot_donnee >> mot;  // f_coefficient
  f_coefficient.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  // the record current after the curve, which may span several records
  nu = 0.;
  // Kept in a variable because the check of the end of the record needs it again, to name the last
  // item read.
  const bool nu_lu = contient("nu=");
  if (nu_lu)
  {
    // after the curve's name, or after the end keyword of a curve defined in place
    mot.clear();
    *entreePrinc->flot_donnee >> mot >> nu;
    // Keyword and value are two words: "nu= 0.3" passes, while "nu=0.3" is extracted whole into
    // mot and refused. The fail() test catches a missing or non-numeric value.
    if (mot != "nu=" || entreePrinc->flot_donnee->fail())
    {
      std::cout << "\n erreur en lecture du coefficient de poisson apres nu= "
                << "\n Iso_elas_SE1D::LectureDonneesParticulieres  "
                << "(UtilLecture * entreePrinc) " << std::endl;
      entreePrinc->MessageBuffer("   ");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, nu_lu ? "nu= et sa valeur" : "la courbe de f_coefficient");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Iso_elas_SE1D::Affiche() const
{
  std::cout << " \n loi de comportement isoelastique non lineaire 1D de type contrainte = f(epsilon)"
            << " \n fonction f() ";
  // a curve may leave its own precision on the stream
  const std::streamsize precision = std::cout.precision();
  // A law still without a curve can be printed; TestComplet is what reports the absence.
  if (f_coefficient)
    f_coefficient->Affiche();
  std::cout.precision(precision);
  std::cout << "\n nu= " << nu;
  Affiche_don_classe_abstraite();
}

void Iso_elas_SE1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without a command file nothing is written here, but the base's part is still run below.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    sort << "\n# --------------------------------------------------------------------------------------------"
         << "\n# |......  loi de comportement isoelastique non lineaire 1D de type sigma = f(epsilon).......|"
         << "\n# |            .. definition de la courbe f() ..                                             |"
         << "\n# --------------------------------------------------------------------------------------------"
         << "\n       f_coefficient   courbe1    # exemple d'une courbe deja existante symetrique par rapport a 0";
    // The digit 0 counts as the letter o, so a slip of the key still gives the standard form.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n\n#  non_symetrique   f_coefficient   courbe1    # exemple d'une courbe deja existante "
           << " non symetrique par rapport a 0 (la courbe doit etre defini en negative et positive) "
           << "\n\n#           exemple d'une courbe defini a la suite "
           << "\n   non_symetrique  f_coefficient COURBEPOLYLINEAIRE_1_D"
           << "\n         Debut_des_coordonnees_des_points";
      // This sample needs non_symetrique: its first segment has a slope of 200/0.01 = 20000 in
      // compression against 200/0.05 = 4000 in tension, which an odd extension could not
      // represent.
      const double points[7][2] = {{-0.03, -350.}, {-0.02, -300.}, {-0.01, -200.}, {0., 0.},
                                   {0.05, 200.},   {0.1, 300.},    {0.15, 350.}};
      for (const auto& pt : points)
        sort << "\n         Coordonnee dim= 2 " << pt[0] << " " << pt[1];
      sort << "\n         Fin_des_coordonnees_des_points  "
           << "\n#   .. fin de la definition de la courbe sigma = f(epsilon)..  \n"
           << "\n par defaut la loi ne prend pas en compte les deformations transversales cependant "
           << "\n il est possible d'indiquer un coeff de Poisson non nul, pour cela on indique apres la fonction "
           << "\n nu= une valeur ";
    }
    sort << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Iso_elas_SE1D::TestComplet()
{
  // The base's verdict is kept and can then only be lowered, so one call prints the reasons of
  // both levels.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!f_coefficient)
  {
    std::cout << " \n la fonction f(epsilon) n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

double Iso_elas_SE1D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

double Iso_elas_SE1D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // f(0) is 0 for any curve through the origin: the secant at a vanishing strain instead
  return Secante(0.);
}

// ------------------------------------------------------------------ restart

void Iso_elas_SE1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // Precision is raised for the reals of the restart and put back before the base writes its own
    // part.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // The labels and their order are a contract with Lecture_base_info_loi, which extracts them
    // word by word; change both together.
    sort << " \n symetrie " << symetrie << " fonction_epsilon ";
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, f_coefficient.get());
    sort << "\n nu= " << nu << " ";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Iso_elas_SE1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                          LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // Mirrors the writing: the label symetrie, the flag as 0 or 1, then fonction_epsilon, which
    // replaces the first label in mot and is the word compared.
    ent >> mot >> symetrie >> mot;
    KV_VERIF(mot == "fonction_epsilon", "\n erreur en lecture de la fonction epsilon, on attendait fonction_epsilon "
                                        "et on a lue "
                                            << mot << "\n Iso_elas_SE1D::Lecture_base_info_loi(...");
    // The argument is evaluated before Change runs: the curve held so far goes to the reading, and
    // the curve that comes back is installed.
    f_coefficient.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, f_coefficient.Relache()));
    ent >> mot >> nu;
    // Stream failure is sticky, so this one test covers the label and the value of nu.
    KV_VERIF(!ent.fail(), "\n erreur en lecture de nu \n Iso_elas_SE1D::Lecture_base_info_loi(...");
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

double Iso_elas_SE1D::Secante(double e)
{
  // Avoids 0/0 near the origin. In the symmetric case both terms use |e|, so the modulus is the
  // same for both signs: f(0.01) = 200 gives 20000 at e = 0.01 and at e = -0.01.
  if (std::fabs(e) > ConstMath::petit)
    return symetrie ? f_coefficient->Valeur(std::fabs(e)) / std::fabs(e) : f_coefficient->Valeur(e) / e;
  // Without symmetry the sign of e is kept, because the slope may differ on the two sides of zero.
  // With the sample curve of the command file, e = -1e-11 gives x = -1e-12, f = -2e-8 and a
  // modulus of 20000, not the 4000 of the tension side.
  const double x = symetrie ? ConstMath::pasmalpetit : DSigne(e) * ConstMath::pasmalpetit;
  return f_coefficient->Valeur(x) / x;
}

// Leaves epsBH and sigBH set on return; the implicit route reuses sigBH, so no other computation
// of this object may come between.
double Iso_elas_SE1D::Contrainte(bool implicite, DdlElement& tab_ddl, int nb_var, const TenseurHH& sigHH_t,
                                 TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurHH& gijHH_tdt,
                                 TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                 double& module_compressibilite, double& module_cisaillement)
{
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << (implicite ? " Iso_elas_SE1D::Calcul_DsigmaHH_tdt\n" : " Iso_elas_SE1D::Calcul_SigmaHH\n"));
  if (tab_ddl.NbDdl() != nb_var)
  {
    if (implicite)
      KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
               << " Iso_elas_SE1D::Calcul_SDsigmaHH_tdt\n");
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " Iso_elas_SE1D::Calcul_SigmaHH\n");
  }
  // Tested before the first dereference, since a law can be built and copied without a curve.
  KV_VERIF(f_coefficient, "\nErreur : la courbe f(epsilon) n'est pas definie !\n"
                              << (implicite ? " Iso_elas_SE1D::Calcul_DsigmaHH_tdt\n"
                                            : " Iso_elas_SE1D::Calcul_SigmaHH\n"));

  // Raises one index: with epsBB = 0.02 and g11 = 0.25 (a base vector of length 2) the strain
  // given to the curve is 0.005.
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  const double e = epsBH(1, 1);
  double s = 0., pente = 0.;
  // symmetric: the odd extension sign(e) f(|e|), whose slope is f'(|e|)
  const double signe = symetrie ? DSigne(e) : 1.;
  // Symmetric case with e = -0.02 and f(0.02) = 300: x = 0.02, signe = -1, s = -300. The slope
  // takes no sign, as the two changes of sign cancel.
  const double x = symetrie ? std::fabs(e) : e;
  if (implicite)
  {
    const Courbe1D::ValDer vd = f_coefficient->Valeur_Et_derivee(x);
    s = signe * vd.valeur;
    pente = vd.derivee;
  }
  else
  {
    s = signe * f_coefficient->Valeur(x);
  }
  sigBH.Coor(1, 1) = s;
  // Raises the remaining index, so sigHH(1,1) = g11 s.
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);

  // The secant differs from the slope once the curve bends: through (0.01, 200) and (0.02, 300),
  // the secant at 0.02 is 15000 and the slope of that segment 10000. The moduli derived from it do
  // not enter the stress.
  const double E_secant = Secante(e);
  module_compressibilite = Loi_iso_elas_commun::Compressibilite(E_secant, nu);
  module_cisaillement = 0.5 * Loi_iso_elas_commun::Cisaillement(E_secant, nu);
  // trapezoid over the increment: exact for a linear curve whatever the number of increments
  energ = energ_t;
  // The other energies keep their values at t from the assignment above. With g11 = 1, a linear
  // curve reaching 100 then 200 in two steps of 0.01 gives 0.5 + 1.5 = 2, the exact 0.5 x 200 x
  // 0.02.
  energ.ChangeEnergieElastique(energ_t.EnergieElastique()
                               + 0.5 * ((sigHH_tdt && delta_epsBB) + (sigHH_t && delta_epsBB)));
  return pente;
}

void Iso_elas_SE1D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                   BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB&,
                                   TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                   TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                   double& module_compressibilite, double& module_cisaillement,
                                   const Met_abstraite::Expli_t_tdt&)
{
  // Declared before the call so that its destructor also runs when Contrainte throws.
  LiberationSE1D liberation;
  Contrainte(false, tab_ddl, d_gijBB.Taille(), sigHH_t, epsBB_tdt, delta_epsBB, gijHH_tdt, sigHH_tdt, energ, energ_t,
             module_compressibilite, module_cisaillement);
}

void Iso_elas_SE1D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                        TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                        TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                        TenseurBB&, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                        Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                        TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                        const EnergieMeca& energ_t, double& module_compressibilite,
                                        double& module_cisaillement, const Met_abstraite::Impli&)
{
  LiberationSE1D liberation;
  const int nbddl = d_gijBB_tdt.Taille();
  // Has to precede the loop: it supplies the slope and sets sigBH for the current strain.
  const double pente = Contrainte(true, tab_ddl, nbddl, sigHH_t, epsBB_tdt, delta_epsBB, gijHH_tdt, sigHH_tdt, energ,
                                  energ_t, module_compressibilite, module_cisaillement);
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Iso_elas_SE1D::Calcul_DsigmaHH_tdt\n");
  const double g11 = gijHH_tdt(1, 1);
  for (int i = 1; i <= nbddl; ++i)
  {
    // Product rule on e = epsBB g11: this term is epsBB dg11, the next d_epsBB g11, and their sum
    // ends in depsBH.
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(i));
    d_epsBB(i)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    TenseurHH& dsig = *d_sigHH(i);
    // First term of d(g11 s), namely dg11 s; the second, g11 times slope times de, is added after.
    // With g11 = 1, s = 200, dg11 = -0.1, slope 10000 and de = 0.001 the result is -20 + 10 = -10.
    d_gijHH_tdt(i)->Multiplie(dsig, sigBH);
    travHH.Coor(1, 1) = pente * g11 * depsBH(1, 1);
    dsig += travHH;
  }
}
