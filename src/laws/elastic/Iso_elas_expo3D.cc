/*
 * Applies a 3D isotropic elastic law whose Young's modulus E is multiplied by a curve of the
 * equivalent strain, with nu constant. Input or a restart record supplies E, nu and the curve;
 * TestComplet must accept them first, since the computations use the curve without testing it.
 * Each stress routine fills epsBH with the mixed strain, then calls Contrainte, which writes sigBH
 * and returns the moduli and their slope in an Etat. Compressibilite reads sigBH, so it comes
 * after Contrainte. Strain and stress pass between methods through these shared work tensors, so
 * two computations on them must not overlap.
 */
#include "laws/elastic/Iso_elas_expo3D.h"
#include "laws/elastic/TangenteIsotrope.h"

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
#include "laws/elastic/Loi_iso_elas_commun.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/Tenseur3BBBB.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation.
class LiberationExpo3D
{
 public:
  // Pass true when the computation also creates fourth-order temporaries, which are released by a
  // separate call.
  explicit LiberationExpo3D(bool quatre) : quatre_(quatre) {}
  ~LiberationExpo3D()
  {
    // Being in a destructor, the release also happens when Contrainte throws its non-convergence
    // error.
    LibereTenseur();
    if (quatre_)
      LibereTenseurQ();
  }
  LiberationExpo3D(const LiberationExpo3D&) = delete;
  LiberationExpo3D& operator=(const LiberationExpo3D&) = delete;

 private:
  bool quatre_;
};

// res = a Id + b A, in mixed components.
void CombineExpo(Tenseur3BH& res, double a, double b, const Tenseur3BH& A)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      res.Coor(i, j) = b * A(i, j) + (i == j ? a : 0.);
}

// Never returns, so the callers continue on the assumption that the keyword they tested is
// present.
[[noreturn]] void Erreur_lecture_expo3D(UtilLecture* entreePrinc, const char* texte)
{
  std::cout << texte << "\n Iso_elas_expo3D::LectureDonneesParticulieres  " << "(UtilLecture * entreePrinc) "
            << std::endl;
  entreePrinc->MessageBuffer("   ");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

// ------------------------------------------------------------------ construction

Iso_elas_expo3D::Iso_elas_expo3D() : Loi_comp_abstraite(ISO_ELAS_ESPO3D, CAT_MECANIQUE, 3) {}

// The work tensors are left out of this list because each computation refills them before reading
// them.
Iso_elas_expo3D::Iso_elas_expo3D(const Iso_elas_expo3D& a)
    : Loi_comp_abstraite(a), E(a.E), nu(a.nu), f_coefficient(a.f_coefficient)
{
}

// ------------------------------------------------------------------ reading, printing

void Iso_elas_expo3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  // Captures by reference and searches the record current at the time of the call, so the same
  // test serves again after NouvelleDonnee.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  if (!contient("E="))
    Erreur_lecture_expo3D(entreePrinc, "\n erreur en lecture du module d'young  on attendait la chaine : E= ");
  if (!contient("nu="))
    Erreur_lecture_expo3D(entreePrinc, "\n erreur en lecture du coefficient de poisson  on attendait la chaine : nu= ");
  // The keywords are read as separate words and dropped, so a blank must follow each one. "E=
  // 210000 nu= 0.3" gives E = 210000 and nu = 0.3, whereas in "E=210000 nu= 0.3" the first word
  // swallows the number, E then meets "nu=" and the stream fails.
  std::string mot;
  *entreePrinc->flot_donnee >> mot >> E >> mot >> nu;
  if (entreePrinc->flot_donnee->fail())
    Erreur_lecture_expo3D(entreePrinc, "\n erreur en lecture du module d'young  on attendait la chaine : E= ");
  Loi_iso_elas_commun::Verif_E_lu(entreePrinc, Id_comport(), E);
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport());
  // The curve sits on its own record, which must be loaded before the keyword test below.
  entreePrinc->NouvelleDonnee();
  if (!contient("f_coefficient"))
    Erreur_lecture_expo3D(entreePrinc, "\n erreur en lecture de la courbe de coefficient multiplicatif "
                                " on attendait la chaine : f_coefficient");
  *entreePrinc->flot_donnee >> mot;
  // The keyword has just been consumed, so this read starts at the curve's name or kind.
  f_coefficient.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  // the curve's name, or the last record of a curve defined in place, ends its record
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de f_coefficient");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Iso_elas_expo3D::Affiche() const
{
  std::cout << "\n loi de comportement isoelastique non lineaire 3D " << " E= " << E << " nu= " << nu << std::endl;
  // The law can be printed before it is read, when no curve is set.
  if (f_coefficient)
  {
    std::cout << " \n fonction multiplicative ";
    f_coefficient->Affiche();
  }
  Affiche_don_classe_abstraite();
}

void Iso_elas_expo3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  // The precision is put back at the end because the stream belongs to the reader and is used by
  // others afterwards.
  const std::streamsize ancienne = sort.precision(6);
  sort << "\n# --------------------------------------------------------------------"
       << "\n# |.......  loi de comportement isoelastique non lineaire 3D ........|"
       << "\n# |      module d'young :   coefficient de poisson                   |"
       << "\n# --------------------------------------------------------------------"
       << "\n E= " << E << " nu= " << nu;
  // Any answer other than o, O or 0 adds the curve examples. They start with # and so stay
  // comments, unlike the line with E and nu, which is live data.
  if (rep != "o" && rep != "O" && rep != "0")
    sort << "\n#    .. definition de la courbe multiplicative .. "
         << "\n#       f_coefficient   courbe1    # exemple d'une courbe qui existe déjà"
         << "\n#           exemple d'une courbe defini a la suite "
         << "\n#   f_coefficient COURBEPOLYLINEAIRE_1_D"
         << "\n#         Debut_des_coordonnees_des_points"
         << "\n#                 Coordonnee dim= 2 0. 1. "
         << "\n#                 Coordonnee dim= 2 1. 2. "
         << "\n#         Fin_des_coordonnees_des_points  "
         << "\n#   .. fin de la definition de la courbe multiplicative..  ";
  sort << std::endl;
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Iso_elas_expo3D::TestComplet()
{
  // Starts from the base's verdict, and the tests below can only lower it to 0. None returns
  // early, so a missing curve is reported even when E is also missing.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (E == 0.)
  {
    std::cout << " \n le ou les parametres de la loi ne sont pas definis,  pour  la loi " << Nom_comp(Id_comport())
              << "\n";
    ret = 0;
  }
  else if (nu <= -1. || nu >= 0.5)
  {
    // lambda, K or G would be infinite or of the wrong sign
    std::cout << " \n le coefficient de poisson nu= " << nu << " est hors de l'intervalle ]-1, 0.5[ "
              << " admissible pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!f_coefficient)
  {
    std::cout << " \n la fonction de coefficient multiplicatif n'est pas defini pour  la loi "
              << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Iso_elas_expo3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // E, nu and the curve go out in case 1 only; the base's part follows in every case.
  // Lecture_base_info_loi must keep the same words in the same order.
  if (cas == 1)
  {
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    sort << "  module_d'young " << E << " nu " << nu << " \n fonction_multiplicative ";
    sort.precision(ancienne);
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, f_coefficient.get());
  }
  Ecriture_don_base_info(sort, cas);
}

void Iso_elas_expo3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                            LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // Two labels are skipped and the third is kept in mot, so the check below detects a record
    // that is out of step before the curve is read.
    ent >> mot >> E >> mot >> nu >> mot;
    KV_VERIF(!ent.fail() && mot == "fonction_multiplicative",
             "\n erreur en lecture de la fonction epsilon, on attendait fonction_multiplicative et on a lue "
                 << mot << "\n Iso_elas_expo3D::Lecture_base_info_loi(...");
    // Relache gives up the present curve to the reader, and Change then installs the one returned.
    f_coefficient.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, f_coefficient.Relache()));
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ equivalent moduli

double Iso_elas_expo3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Takes the curve at zero strain whatever the time asked: with E = 200 and f(0) = 1.5 the answer
  // is 300, even if the point is already strained.
  return E * f_coefficient->Valeur(0.);
}

double Iso_elas_expo3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ computations

Iso_elas_expo3D::Etat Iso_elas_expo3D::Contrainte(const char* ou)
{
  // Expects epsBH to be filled by the caller, and leaves the matching mixed stress in sigBH.
  Etat e;
  const double II = epsBH && epsBH;
  // The factor 2/3 makes eps_eq equal the axial strain in isochoric traction: for (0.01, -0.005,
  // -0.005), II = 1.5e-4 and eps_eq = 0.01. Clipping II at zero keeps a slightly negative rounded
  // value from giving a nan.
  const double eps_eq = std::sqrt(2. / 3. * (II > 0. ? II : 0.));
  const Courbe1D::ValDer f = f_coefficient->Valeur_Et_derivee(eps_eq);
  // The slope is tested as well as the value because it enters the tangent through dE. The throw
  // comes before sigBH is written.
  if (!std::isfinite(f.valeur) || !std::isfinite(f.derivee))
  {
    std::cout << "\n -- " << ou;
    Signature_pti_encours(std::cout);
    std::cout << "\n *** erreur: la fonction renvoie un nan ou infinie ! ";
    throw ErrNonConvergence_loiDeComportement();
  }
  e.E_cur = E * f.valeur;
  // a_s and b_s are lambda and 2G per unit of modulus, kept apart because the tangents need them
  // without E_cur. With nu = 0.3, a_s = 0.577 and b_s = 0.769; for the strain (0.01, -0.003,
  // -0.003), of trace 0.004, the axial stress is E_cur (0.0023 + 0.0077) = 0.01 E_cur and the
  // lateral ones vanish.
  e.a_s = nu / ((1. + nu) * (1. - 2. * nu));
  e.b_s = 1. / (1. + nu);
  e.lambda = e.a_s * e.E_cur;
  e.deux_G = e.b_s * e.E_cur;
  // d eps_eq = dII / (3 eps_eq); the stress vanishes with the strain, so does the term
  e.dE = eps_eq > 0. ? E * f.derivee / (3. * eps_eq) : 0.;
  CombineExpo(sigBH, e.lambda * epsBH.Trace(), e.deux_G, epsBH);
  return e;
}

double Iso_elas_expo3D::Compressibilite(const Etat& e, const double* jacobien_tdt, const double* jacobien_0) const
{
  // The logarithm below needs both jacobians present and positive; otherwise the secant formula at
  // the end applies.
  if (jacobien_tdt != nullptr && jacobien_0 != nullptr && *jacobien_0 > 0. && *jacobien_tdt > 0.)
  {
    // V is the logarithmic volume change. The ratio of mean stress to V is used only when V
    // exceeds petit, which avoids dividing by zero at constant volume.
    const double V = std::log(*jacobien_tdt / *jacobien_0);
    if (V > ConstMath::petit)
      return (sigBH.Trace() / 3.) / V;
  }
  // Secant bulk modulus: with E_cur = 210 and nu = 0.3 it is 210 / 1.2 = 175.
  return e.E_cur / (3. * (1. - 2. * nu));
}

void Iso_elas_expo3D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&,
                                     BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB&,
                                     TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                     TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                     double& module_compressibilite, double& module_cisaillement,
                                     const Met_abstraite::Expli_t_tdt& ex)
{
  LiberationExpo3D liberation(false);
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << " Iso_elas_expo3D::Calcul_SigmaHH\n");
  if (tab_ddl.NbDdl() != d_gijBB.Taille())
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << " Iso_elas_expo3D::Calcul_SigmaHH\n");
  // The metric at t+dt raises one index of the strain, so that its trace and products can be taken
  // directly in any frame.
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  const Etat e = Contrainte("Iso_elas_expo3D::Calcul_SigmaHH(.. ");
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
  module_compressibilite = Compressibilite(e, ex.jacobien_tdt, ex.jacobien_0);
  module_cisaillement = 0.5 * e.deux_G;
  // Trapezoidal rule over the step: the mean of the old and new stresses works on the strain
  // increment. A stress going from 10 to 30 over an increment of 0.01 adds 0.2 to the energy of
  // time t.
  energ = energ_t + EnergieMeca(0.5 * ((sigHH_tdt && delta_epsBB) + (sigHH_t && delta_epsBB)), 0., 0.);
}

void Iso_elas_expo3D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                          TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                          TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                          TenseurBB&, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                          Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                          TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                          const EnergieMeca& energ_t, double& module_compressibilite,
                                          double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  LiberationExpo3D liberation(false);
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << " Iso_elas_expo3D::Calcul_DsigmaHH_tdt\n");
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Iso_elas_expo3D::Calcul_SDsigmaHH_tdt\n");
  // Longer arrays are accepted; only their first nbddl entries are used, and those of d_sigHH are
  // overwritten.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Iso_elas_expo3D::Calcul_DsigmaHH_tdt\n");
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  const Etat e = Contrainte("Iso_elas_expo3D::Calcul_DsigmaHH_tdt(.. ");
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
  module_compressibilite = Compressibilite(e, ex.jacobien_tdt, ex.jacobien_0);
  module_cisaillement = 0.5 * e.deux_G;
  energ = energ_t + EnergieMeca(0.5 * ((sigHH_tdt && delta_epsBB) + (sigHH_t && delta_epsBB)), 0., 0.);

  // Constant over the loop, which must leave epsBH and sigBH untouched because every degree of
  // freedom starts from them.
  const double Ieps = epsBH.Trace();
  for (int i = 1; i <= nbddl; ++i)
  {
    // variation of the mixed strain, then of the mixed stress, the multiplier included
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(i));
    // Product rule on eps_BB g^HH: travBH holds the part due to the moving metric, and this adds
    // the part due to the strain itself.
    d_epsBB(i)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    // e.dE is the slope of the modulus with respect to II, not to eps_eq, hence the factor dII = 2
    // eps:deps.
    const double dE = e.dE * 2. * (epsBH && depsBH);
    // Feeds the diagonal term of the stress variation. Below, the terms in lambda and deux_G hold
    // the modulus fixed, and those in dE hold the strain fixed.
    const double dIeps = depsBH.Trace();
    for (int k = 1; k <= 3; ++k)
      for (int l = 1; l <= 3; ++l)
        dsigBH.Coor(k, l) = e.deux_G * depsBH(k, l) + dE * e.b_s * epsBH(k, l) +
                            (k == l ? e.lambda * dIeps + dE * e.a_s * Ieps : 0.);
    TenseurHH& dsig = *d_sigHH(i);
    // Second product rule, for g^HH sigma_BH: this writes the part due to the metric, and the part
    // due to the mixed stress is added through travHH.
    d_gijHH_tdt(i)->Multiplie(dsig, sigBH);
    gijHH_tdt.Multiplie(travHH, dsigBH);
    dsig += travHH;
  }
}

void Iso_elas_expo3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt,
                                         TenseurBB&, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                         TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca&,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const Met_abstraite::Umat_cont& ex)
{
  LiberationExpo3D liberation(true);
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << " Iso_elas_expo3D::Calcul_dsigma_deps\n");
  // In an orthonormal frame the metric pointer may be null, as the identity replaces it everywhere
  // below.
  KV_VERIF(en_base_orthonormee || ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque pour un calcul en base naturelle !\n"
               << " Iso_elas_expo3D::Calcul_dsigma_deps\n");
  if (en_base_orthonormee)
  {
    // raising an index changes no component
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) epsBH.Coor(i, j) = epsBB_tdt(i, j);
  }
  else
    epsBB_tdt.Multiplie(epsBH, *ex.gijHH_tdt);
  const Etat e = Contrainte("Iso_elas_expo3D::Calcul_dsigma_deps(.. ");
  const double Ieps = epsBH.Trace();
  const TenseurHH& g = en_base_orthonormee ? static_cast<const TenseurHH&>(IdHH3()) : *ex.gijHH_tdt;
  g.Multiplie(sigHH_tdt, sigBH);
  // d II / d eps_kl: 2 eps^kl, less 4 (eps.eps)^kl in the natural frame where g moves
  g.Multiplie(epsHH, epsBH);
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 3; ++l)
    {
      double ee = 0.;
      for (int m = 1; m <= 3; ++m) ee += epsHH(k, m) * epsBH(m, l);
      // With one component, g^11 = 1 and a mixed strain of 0.1, the result is 0.2 - 0.04 = 0.16 in
      // the natural frame and 0.2 in the orthonormal one.
      eps2HH.Coor(k, l) = 2. * epsHH(k, l) - (en_base_orthonormee ? 0. : 4. * ee);
    }
  // Stress per unit of modulus. Its product with eps2HH, weighted by dE, is the part of the
  // tangent that comes from the curve's slope.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) sHH.Coor(i, j) = e.a_s * Ieps * g(i, j) + e.b_s * epsHH(i, j);

  // In the natural frame g^ij varies by -2 g^ik g^jl with eps_kl, which gives the extra terms: the
  // trace loses 2 eps^kl, hence -2 lambda, and lambda Ieps g^ij takes 2 lambda Ieps off deux_G.
  // With deux_G = 150, lambda = 100 and Ieps = 0.01, that coefficient is 148.
  if (en_base_orthonormee)
    TangenteIsotrope::Combinaison(d_sigma_deps, IdHH3(), IdHH3(), e.lambda, 0., e.deux_G, 0., &sHH, &eps2HH, e.dE);
  else
    TangenteIsotrope::Combinaison(d_sigma_deps, g, epsHH, e.lambda, -2. * e.lambda, e.deux_G - 2. * e.lambda * Ieps,
                                  -4. * e.deux_G, &sHH, &eps2HH, e.dE);
  // The jacobians of the metric record take precedence, and the arguments serve when it has none.
  const double* J = ex.jacobien_tdt != nullptr ? ex.jacobien_tdt : &jacobien;
  const double* J0 = ex.jacobien_0 != nullptr ? ex.jacobien_0 : &jacobien_0;
  module_compressibilite = Compressibilite(e, J, J0);
  module_cisaillement = 0.5 * e.deux_G;
  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
}
