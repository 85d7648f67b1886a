/*
 * Updates the stress of a 3D elastoplastic point from its total strain and, for the implicit
 * computation, the variations of that stress for each degree of freedom. Both public computations
 * go through Retour, which forms the elastic trial strain in mixed components, hands it to
 * RetourRadial::Calcul and brings the results back to the tensors. The history lives in the record
 * behind saveResul_en_cours: Retour reads its values at t and writes those at t+dt, so it can be
 * repeated within a step without accumulating plastic strain. The record must be set before either
 * computation is called.
 */
#include "laws/plasticity/Prandtl_Reuss.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "laws/plasticity/RetourRadial.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"

namespace pr3d {

// m[3i+j] = A(i+1, j+1).
template <class T>
void Lit(const T& A, double m[9])
{
  // All nine entries are kept even for a symmetric tensor, because the mixed products built from
  // them are not symmetric in a general frame.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[3 * i + j] = A(i + 1, j + 1);
}

// c = a b, 3x3.
void Produit(const double a[9], const double b[9], double c[9])
{
  // c must not share storage with a or b: its entries are written while the rows and columns of
  // both are still being read.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double x = 0.;
      for (int k = 0; k < 3; ++k) x += a[3 * i + k] * b[3 * k + j];
      c[3 * i + j] = x;
    }
}

// The symmetric tensor A from m (mean of the off-diagonal pairs).
template <class T>
void Ecrit(const double m[9], T& A)
{
  // Only the lower triangle is written. The two products of a pair can differ by rounding, so
  // neither is preferred: 4.0 and 4.2 would give 4.1.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j) A.Coor(i + 1, j + 1) = 0.5 * (m[3 * i + j] + m[3 * j + i]);
}

}  // namespace pr3d

Prandtl_Reuss::Prandtl_Reuss() : Prandtl_Reuss_commun(PRANDTL_REUSS, 3, 1.e-9) {}

double Prandtl_Reuss::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

void Prandtl_Reuss::Retour(const char* ou, const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
                           TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca& energ_t, double* C,
                           double sig[9], double eeBB[9])
{
  // A record of another law's type makes this reference cast throw std::bad_cast.
  auto& rec = dynamic_cast<SaveResulPrandtl_Reuss&>(*saveResul_en_cours);
  double eps[9], ept[9], gH[9], gB[9], ee[9];
  pr3d::Lit(epsBB, eps);
  pr3d::Lit(rec.def_plasBB_t, ept);
  pr3d::Lit(gijHH, gH);
  pr3d::Lit(gijBB, gB);
  for (int k = 0; k < 9; ++k) eeBB[k] = eps[k] - ept[k];
  // ee_i^j = eeBB_ik g^kj: the first index stays down and the second goes up. The products below
  // rely on this order.
  pr3d::Produit(eeBB, gH, ee);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  RetourRadial::Etat etat;
  RetourRadial::Calcul(ee, c, *f_ecrouissage.get(), rec.epsilon_barre_t, tolerance_algorithme, nb_boucle_maxi,
                       comp_tangent_simplifie, etat, C);
  for (int k = 0; k < 9; ++k) sig[k] = etat.sig[k];
  double s[9];
  // Raises the first index, sig^ij = g^ik sig_k^j, hence gH on the left.
  pr3d::Produit(gH, etat.sig, s);
  pr3d::Ecrit(s, sigHH);
  // each evaluation starts from the values at t
  if (etat.plastique)
  {
    Avertissements(etat.converge, etat.lambda, ou);
    double d[9];
    // The increment comes back mixed; gB on the right lowers its second index so that it can be
    // added to the covariant plastic strain at t.
    pr3d::Produit(etat.dep, gB, d);
    for (int k = 0; k < 9; ++k) d[k] += ept[k];
    pr3d::Ecrit(d, rec.def_plasBB);
    rec.epsilon_barre = etat.epsb;
  }
  else
    rec.TversTdt();
  double eel[9];
  // etat.dep is also used after an elastic step, so it has to be zero there. It is the whole
  // increment since t, which is why the dissipation is added to the value in energ_t and not to
  // that of an earlier evaluation.
  for (int k = 0; k < 9; ++k) eel[k] = ee[k] - etat.dep[k];
  energ.Inita(0.);
  energ.ChangeEnergieElastique(0.5 * RetourRadial::Contracte(etat.sig, eel));
  energ.ChangeDissipationPlastique(energ_t.DissipationPlastique() + RetourRadial::Contracte(etat.sig, etat.dep));
}

void Prandtl_Reuss::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                   BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt,
                                   TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                   TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                   double& module_compressibilite, double& module_cisaillement,
                                   const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation;
  Verifie_sigma(3, epsBB_tdt, tab_ddl, d_gijBB.Taille());
  double sig[9], eeBB[9];
  Retour("Calcul_SigmaHH", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, nullptr, sig, eeBB);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  // These are the elastic moduli, even when the step was plastic.
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_G;
}

void Prandtl_Reuss::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                        TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                        TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB&,
                                        TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                        Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                        TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                        const EnergieMeca& energ_t, double& module_compressibilite,
                                        double& module_cisaillement, const Met_abstraite::Impli&)
{
  Liberation liberation;
  const int nbddl = Verifie_dsigma(3, epsBB_tdt, tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH);
  double C[81], sig[9], eeBB[9];
  Retour("Calcul_DsigmaHH_tdt", epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, energ, energ_t, C, sig, eeBB);
  const RetourRadial::Constantes c = RetourRadial::Elastiques(E, nu);
  module_compressibilite = c.K;
  module_cisaillement = 0.5 * c.deux_G;

  // d sig^HH = dg^HH sig + g^HH (C : d ee), d ee = d eps_BB g^HH + ee_BB dg^HH, the plastic
  // strain at t held (carried with the material)
  double gH[9];
  pr3d::Lit(gijHH_tdt, gH);
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg[9], de[9], a[9], b[9], dee[9], ds[9];
    pr3d::Lit(*d_gijHH_tdt(r), dg);
    pr3d::Lit(*d_epsBB(r), de);
    pr3d::Produit(de, gH, a);
    // The metric varies with the degrees of freedom too, so the covariant elastic strain
    // contributes through dg even where d eps is zero.
    pr3d::Produit(eeBB, dg, b);
    for (int k = 0; k < 9; ++k) dee[k] = a[k] + b[k];
    for (int ij = 0; ij < 9; ++ij)
    {
      double x = 0.;
      // Pairs are numbered 3i+j from zero: d sig_1^2 / d ee_2^3 has ij = 1 and kl = 5, hence
      // C[14].
      for (int kl = 0; kl < 9; ++kl) x += C[9 * ij + kl] * dee[kl];
      ds[ij] = x;
    }
    // a and b are reused from here on; dee already holds what was needed of them.
    pr3d::Produit(dg, sig, a);
    pr3d::Produit(gH, ds, b);
    for (int k = 0; k < 9; ++k) a[k] += b[k];
    pr3d::Ecrit(a, *d_sigHH(r));
  }
}
