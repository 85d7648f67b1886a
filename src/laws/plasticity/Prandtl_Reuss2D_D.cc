/*
 * Updates the stress of a point in plane strain by embedding its in-plane tensors in 3x3 mixed
 * ones and running the return of RetourRadial on them, then extracts the in-plane part. Retour
 * serves both public computations; the implicit one also receives the 3x3 tangent, the in-plane
 * stress and the elastic trial strain through Tangente, and builds a stress variation for each
 * degree of freedom. The record behind saveResul_en_cours provides the history at t and receives
 * that at t+dt, with the out-of-plane plastic strain and stress kept as separate scalars.
 * Contrainte_hors_plan reads that stress back, so it is meaningful after a return.
 */
#include "laws/plasticity/Prandtl_Reuss2D_D.h"

#include <iostream>

#include "frame/Verif.h"
#include "laws/plasticity/RetourRadial.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"

namespace pr2d {

// m[2i+j] = A(i+1, j+1), 2x2.
template <class T>
void Lit2(const T& A, double m[4])
{
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[2 * i + j] = A(i + 1, j + 1);
}

void Produit2(const double a[4], const double b[4], double c[4])
{
  // c must be distinct from a and b, which are still read while it is filled.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) c[2 * i + j] = a[2 * i] * b[j] + a[2 * i + 1] * b[2 + j];
}

template <class T>
void Ecrit2(const double m[4], T& A)
{
  A.Coor(1, 1) = m[0];
  A.Coor(2, 2) = m[3];
  // The symmetric tensor has a single off-diagonal term; the mean absorbs the rounding difference
  // between the two products.
  A.Coor(2, 1) = 0.5 * (m[1] + m[2]);
}

// The 3x3 mixed tensor of the in-plane a and the out-of-plane component a33.
void Vers3(const double a[4], double a33, double m[9])
{
  // The shears 13 and 23 and their transposes stay zero. Row 2 of the plane starts at m[3], so
  // a[2] goes there and not to m[2].
  for (int k = 0; k < 9; ++k) m[k] = 0.;
  m[0] = a[0];
  m[1] = a[1];
  m[3] = a[2];
  m[4] = a[3];
  m[8] = a33;
}

// The in-plane part of a 3x3 mixed tensor.
void Plan(const double m[9], double a[4])
{
  // Inverse of Vers3 for the plane; the 33 component m[8] is dropped, so a caller that needs it
  // reads it from the 3x3 tensor.
  a[0] = m[0];
  a[1] = m[1];
  a[2] = m[3];
  a[3] = m[4];
}

}  // namespace pr2d

// What the variations need of the return.
struct Prandtl_Reuss2D_D::Tangente
{
  double C[81];    // d sigma_i^j / d ee_k^l (3x3 mixed)
  double sig[4];   // in-plane stress, mixed
  double eeBB[4];  // in-plane elastic trial strain, covariant
};

Prandtl_Reuss2D_D::Prandtl_Reuss2D_D() : Prandtl_Reuss_commun(PRANDTL_REUSS2D_D, 2, 1.e-6) {}

double Prandtl_Reuss2D_D::HsurH0(SaveResul*) const { return 0.; }

bool Prandtl_Reuss2D_D::Contrainte_hors_plan(const SaveResul* save, double& s33) const
{
  // The pointer cast gives null for a null record or one of another type: the answer is then false
  // and s33 is left untouched.
  const auto* rec = dynamic_cast<const SaveResulPrandtl_Reuss2D_D*>(save);
  if (rec == nullptr) return false;
  s33 = rec->sig33;
  return true;
}

void Prandtl_Reuss2D_D::Retour(const char* ou, const TenseurBB& epsBB, const TenseurBB& gijBB,
                               const TenseurHH& gijHH, TenseurHH& sigHH, EnergieMeca& energ,
                               const EnergieMeca& energ_t, Tangente* T)
{
  auto& rec = dynamic_cast<SaveResulPrandtl_Reuss2D_D&>(*saveResul_en_cours);
  double eps[4], ept[4], gH[4], gB[4], eeBB[4], ee2[4], ee[9];
  pr2d::Lit2(epsBB, eps);
  pr2d::Lit2(rec.def_plasBB_t, ept);
  pr2d::Lit2(gijHH, gH);
  pr2d::Lit2(gijBB, gB);
  for (int k = 0; k < 4; ++k) eeBB[k] = eps[k] - ept[k];
  // Second index raised in the plane only. For the 33 term below, a plastic strain of -0.001 at t
  // without thermal strain gives an elastic strain of +0.001, since the total is zero.
  pr2d::Produit2(eeBB, gH, ee2);
  // total eps_33 = 0: the elastic strain 33 is minus the plastic one, carried with the
  // material as its in-plane components (g_33 = 1), and the thermal one: the return is the
  // 3D one with eps_33 = 0
  pr2d::Vers3(ee2, -rec.def_plas33_t - eps33_therm, ee);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  RetourRadial::Etat etat;
  // The simplified tangent flag is passed as false, so comp_tangent_simplifie does not act on this
  // law. C is asked for only when the caller supplied T.
  RetourRadial::Calcul(ee, c, *f_ecrouissage.get(), rec.epsilon_barre_t, tolerance_algorithme, nb_boucle_maxi,
                       false, etat, T != nullptr ? T->C : nullptr);
  double sig[4], s[4];
  pr2d::Plan(etat.sig, sig);
  // sig^ij = g^ik sig_k^j: the metric multiplies on the left here, and on the right when the
  // plastic increment is lowered below.
  pr2d::Produit2(gH, sig, s);
  pr2d::Ecrit2(s, sigHH);
  if (etat.plastique)
  {
    Avertissements(etat.converge, etat.lambda, ou);
    double dep[4], d[4];
    pr2d::Plan(etat.dep, dep);
    pr2d::Produit2(dep, gB, d);
    for (int k = 0; k < 4; ++k) d[k] += ept[k];
    pr2d::Ecrit2(d, rec.def_plasBB);
    // No metric is applied: with g_33 = 1 the mixed and covariant 33 components are equal.
    rec.def_plas33 = rec.def_plas33_t + etat.dep[8];
    rec.epsilon_barre = etat.epsb;
  }
  else
    rec.TversTdt();  // each evaluation starts from the values at t
  // Stored after both branches, because an elastic step has an out-of-plane stress as well.
  rec.sig33 = etat.sig[8];
  double eel[9];
  // All nine components enter the energies: the 33 stress works on the elastic and plastic strains
  // 33, although their total with the thermal one is zero.
  for (int k = 0; k < 9; ++k) eel[k] = ee[k] - etat.dep[k];
  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * RetourRadial::Contracte(etat.sig, eel));
  energ.ChangeDissipationPlastique(energ_t.DissipationPlastique() + RetourRadial::Contracte(etat.sig, etat.dep));
  // T->C was already filled by the return; the in-plane stress and strain are enough for the rest,
  // as the strain 33 does not vary with the degrees of freedom.
  if (T != nullptr)
    for (int k = 0; k < 4; ++k)
    {
      T->sig[k] = sig[k];
      T->eeBB[k] = eeBB[k];
    }
}

void Prandtl_Reuss2D_D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&,
                                       BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt,
                                       TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                       TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                       double& module_compressibilite, double& module_cisaillement,
                                       const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation;
  Verifie_sigma(2, epsBB_tdt, tab_ddl, d_gijBB.Taille());
  Retour("Calcul_SigmaHH", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, nullptr);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_G;
}

void Prandtl_Reuss2D_D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                            TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                            TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                            TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                            Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                            double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                            Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                            const EnergieMeca& energ_t, double& module_compressibilite,
                                            double& module_cisaillement, const Met_abstraite::Impli&)
{
  Liberation liberation;
  const int nbddl = Verifie_dsigma(2, epsBB_tdt, tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH);
  Tangente T;
  Retour("Calcul_DsigmaHH_tdt", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, &T);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  // Elastic moduli, whether or not the point has yielded.
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_G;
  // d sig^HH = dg^HH sig + g^HH (C : d ee); in plane d ee = d eps_BB g^HH + ee_BB dg^HH,
  // out of plane d ee_33 = 0, the plastic strain at t held
  double gH[4];
  pr2d::Lit2(gijHH_tdt, gH);
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg[4], de[4], a[4], b[4], dee2[4], dee[9], ds[9], ds2[4];
    pr2d::Lit2(*d_gijHH_tdt(r), dg);
    pr2d::Lit2(*d_epsBB(r), de);
    pr2d::Produit2(de, gH, a);
    // The covariant elastic strain is held while the metric varies, which adds this term to that
    // of d eps.
    pr2d::Produit2(T.eeBB, dg, b);
    for (int k = 0; k < 4; ++k) dee2[k] = a[k] + b[k];
    // The zero is the variation of the elastic strain 33: the plastic strain at t and the thermal
    // strain are constants here. The plastic flow within the step is accounted for by C.
    pr2d::Vers3(dee2, 0., dee);
    for (int ij = 0; ij < 9; ++ij)
    {
      // Pairs are numbered as in the 3x3 layout, 3i+j from zero: the in-plane ones are 0, 1, 3 and
      // 4, so d sig_2^2 / d ee_1^1 is C[36].
      double x = 0.;
      for (int kl = 0; kl < 9; ++kl) x += T.C[9 * ij + kl] * dee[kl];
      ds[ij] = x;
    }
    // The variation of sigma33 in ds[8] is left out, since d_sigHH holds in-plane tensors.
    pr2d::Plan(ds, ds2);
    // Product rule on g^HH sig: the metric's variation acts on the stress itself, then g^HH on the
    // variation of the mixed stress.
    pr2d::Produit2(dg, T.sig, a);
    pr2d::Produit2(gH, ds2, b);
    for (int k = 0; k < 4; ++k) a[k] += b[k];
    pr2d::Ecrit2(a, *d_sigHH(r));
  }
}
