/*
 * Computes the stress of a 3D Maxwell viscoelastic point, with its variations per degree of
 * freedom or its tangent against the strain, and keeps the moduli used in a record per point. The
 * three computations share one sequence: carry the old stress, set the kinematics and the time
 * step, derive factors and parameters, store them, then form the stress. Intermediate results pass
 * through members inherited from Maxwell_commun, so the order of the calls matters. The energies
 * and the compressibility modulus are filled in last.
 */
#include "laws/viscous/Loi_maxwell3D.h"

#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

// ------------------------------------------------------------------ record

Loi_comp_abstraite::SaveResul& Loi_maxwell3D::SaveResulLoi_maxwell3D::operator=(const SaveResul& a)
{
  // The cast to a reference throws std::bad_cast when a is the record of another law, before any
  // member is changed.
  const SaveResulLoi_maxwell3D& s = dynamic_cast<const SaveResulLoi_maxwell3D&>(a);
  E_tdt = s.E_tdt;
  E_t = s.E_t;
  nu_tdt = s.nu_tdt;
  nu_t = s.nu_t;
  mu_tdt = s.mu_tdt;
  mu_t = s.mu_t;
  mu_p_tdt = s.mu_p_tdt;
  mu_p_t = s.mu_p_t;
  return *this;
}

void Loi_maxwell3D::SaveResulLoi_maxwell3D::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  // mot only swallows the labels, which are not compared: the values must come in the order
  // Ecriture_base_info writes them, each after one label without blanks.
  ent >> mot >> E_tdt >> mot >> nu_tdt >> mot >> mu_tdt >> mot >> mu_p_tdt;
  // One test after the chain is enough, since a failed extraction leaves the stream failed and the
  // later ones do nothing.
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur de la loi de maxwell 3D "
                            << "\n Loi_maxwell3D::SaveResulLoi_maxwell3D::Lecture_base_info(..");
  // The stream holds only the t+dt values, so both instants start equal after a restart.
  E_t = E_tdt;
  nu_t = nu_tdt;
  mu_t = mu_tdt;
  mu_p_t = mu_p_tdt;
}

void Loi_maxwell3D::SaveResulLoi_maxwell3D::Ecriture_base_info(std::ostream& sort, int)
{
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n E= " << E_tdt << " nu= " << nu_tdt << " mu= " << mu_tdt << " mu_p= " << mu_p_tdt << " ";
  // The stream belongs to the caller, so its former precision is put back.
  sort.precision(ancienne);
}

void Loi_maxwell3D::SaveResulLoi_maxwell3D::TdtversT()
{
  // The former values at t are lost here: TversTdt can no longer go back beyond this point.
  E_t = E_tdt;
  nu_t = nu_tdt;
  mu_t = mu_tdt;
  mu_p_t = mu_p_tdt;
}

void Loi_maxwell3D::SaveResulLoi_maxwell3D::TversTdt()
{
  // Drops what Stocke wrote for the current step and returns to the values at t.
  E_tdt = E_t;
  nu_tdt = nu_t;
  mu_tdt = mu_t;
  mu_p_tdt = mu_p_t;
}

void Loi_maxwell3D::SaveResulLoi_maxwell3D::Affiche() const
{
  std::cout << "\n E= " << E_tdt << " nu= " << nu_tdt << " mu= " << mu_tdt << " mu_p= " << mu_p_tdt << " ";
}

// ------------------------------------------------------------------ law

Loi_maxwell3D::Loi_maxwell3D() : Maxwell_commun(MAXWELL3D, 3) {}

const Maxwell_commun::Textes& Loi_maxwell3D::Txt() const
{
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // entries are matched to the members of Textes by position.
  static const Textes t = {
      "Loi_maxwell3D",
      "maxwell3D",
      "fin_coeff_MAXWELL3D",
      " \n loi de comportement maxwell 3D ",
      "\n# .......  loi de comportement maxwell 3D",
      {", et derivee de Lie deux fois covariantes (Rivlin) pour la contrainte",
       ", et derivee de Lie deux fois contravariantes (Oldroyd) pour la contrainte",
       ", et derivee de jauman pour la contrainte"},
      " qui correspond \u00e0 la derivee mixte de Lie deux fois covariantes, deux fois contravariantes",
      true,
      true};
  return t;
}

double Loi_maxwell3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

void Loi_maxwell3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  // These four types must stay the same as the cases of Grandeur_particuliere, which supplies
  // their values.
  for (EnumTypeQuelconque e : {E_YOUNG, NU_YOUNG, MU_VISCO, MU_VISCO_SPHERIQUE})
    Ajoute_grandeur_scalaire(liTQ, e, Type_ddl());
}

void Loi_maxwell3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                          std::list<int>& decal) const
{
  // s must be non-null and a record of this law, since it is dereferenced and then cast by
  // reference.
  const SaveResulLoi_maxwell3D& rec = dynamic_cast<const SaveResulLoi_maxwell3D&>(*s);
  Remplit_scalaires(liTQ, decal, [&rec](EnumTypeQuelconque e, double& v) {
    switch (e)
    {
      case E_YOUNG: v = rec.E_tdt; return true;
      case NU_YOUNG: v = rec.nu_tdt; return true;
      case MU_VISCO: v = rec.mu_tdt; return true;
      case MU_VISCO_SPHERIQUE: v = rec.mu_p_tdt; return true;
      default: return false;
    }
  });
}

// ------------------------------------------------------------------ computations

void Loi_maxwell3D::Stocke(SaveResulLoi_maxwell3D& rec) const
{
  // Writes only the t+dt side, so a step can be computed again several times before TdtversT
  // accepts it.
  rec.E_tdt = Ee_;
  rec.nu_tdt = nu;
  rec.mu_tdt = mue_;
  rec.mu_p_tdt = mupe_;
}

void Loi_maxwell3D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB& gijBB_t,
                                   TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB&,
                                   TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&,
                                   double&, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                   double& module_compressibilite, double&, const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation(false);
  SaveResulLoi_maxwell3D& rec = Record<SaveResulLoi_maxwell3D>(DepsBB, 3, "Calcul_SigmaHH");
  Transport(3, sigHH_t, gijBB_t, gijBB_tdt, gijHH_tdt, 0.);
  Cinematique(3, DepsBB, epsBB_tdt, 0., 0.);
  Pas_de_temps();
  // The last argument is false because no call of Variation follows; both tangent methods pass
  // true.
  Facteurs(3, Dbar_, epsbar_, false);
  Mat s;
  // The stress found in sigHH_tdt on entry is read here, before Affecte overwrites it; a third of
  // its contraction with gB_ goes to Parametres.
  Copie(3, s, sigHH_tdt);
  Parametres(Contracte(3, gB_, s) / 3.);
  Stocke(rec);
  Contrainte();
  Affecte(3, sigHH_tdt, sigHH_);
  Energies(energ, energ_t);
  module_compressibilite = module_K_;
}

void Loi_maxwell3D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                        TenseurBB& gijBB_t, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&,
                                        Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                        TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                        Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double&,
                                        double&, Vecteur&, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                        EnergieMeca& energ, const EnergieMeca& energ_t,
                                        double& module_compressibilite, double&, const Met_abstraite::Impli&)
{
  Liberation liberation(false);
  SaveResulLoi_maxwell3D& rec = Record<SaveResulLoi_maxwell3D>(DepsBB, 3, "Calcul_DsigmaHH_tdt");
  const int nbddl =
      Verifie_ddl(tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH, ":Tenseur3Calcul_SDsigmaHH_tdt");
  Transport(3, sigHH_t, gijBB_t, gijBB_tdt, gijHH_tdt, 0.);
  Cinematique(3, DepsBB, epsBB_tdt, 0., 0.);
  Pas_de_temps();
  Facteurs(3, Dbar_, epsbar_, true);
  Mat s;
  Copie(3, s, sigHH_tdt);
  Parametres(Contracte(3, gB_, s) / 3.);
  Stocke(rec);
  Contrainte();
  Affecte(3, sigHH_tdt, sigHH_);
  Mat deps, dv, dgB, dgH, dsig;
  // Each pass differentiates the stress just formed along one degree of freedom, numbered from 1.
  // Variation_vitesse must fill dv from dgB before Variation uses it.
  for (int r = 1; r <= nbddl; ++r)
  {
    Copie(3, deps, *d_epsBB(r));
    Copie(3, dgB, *d_gijBB_tdt(r));
    Copie(3, dgH, *d_gijHH_tdt(r));
    Variation_vitesse(dgB, dv);
    Variation(3, deps, dv, dgB, dgH, 0., 0., dsig);
    Affecte(3, *d_sigHH(r), dsig);
  }
  Energies(energ, energ_t);
  module_compressibilite = module_K_;
}

void Loi_maxwell3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                       TenseurBB& epsBB_tdt, TenseurBB&, double&, double&, TenseurHH& sigHH_tdt,
                                       TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                                       double& module_compressibilite, double&, const Met_abstraite::Umat_cont& ex)
{
  Liberation liberation(true);
  SaveResulLoi_maxwell3D& rec = Record<SaveResulLoi_maxwell3D>(epsBB_tdt, 3, "Calcul_dsigma_deps");
  if (en_base_orthonormee)
    Transport_orthonorme(sigHH_t);
  else
  {
    // The three metrics are dereferenced just below; the orthonormal branch does not read them, so
    // they may be null there.
    KV_VERIF(ex.gijBB_t != nullptr && ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr,
             "\nErreur : les metriques a t et t+dt manquent pour un calcul en base naturelle !\n"
                 << " Loi_maxwell3D::Calcul_dsigma_deps\n");
    Transport(3, sigHH_t, *ex.gijBB_t, *ex.gijBB_tdt, *ex.gijHH_tdt, 0.);
  }
  Cinematique(3, DepsBB, epsBB_tdt, 0., 0.);
  Pas_de_temps();
  Facteurs(3, Dbar_, epsbar_, true);
  // pressure-like argument of the crystallinity: the sum of the diagonal components
  Parametres(sigHH_tdt(1, 1) + sigHH_tdt(2, 2) + sigHH_tdt(3, 3));
  Stocke(rec);
  Contrainte();
  Affecte(3, sigHH_tdt, sigHH_);
  // each pair (k,l): a unit symmetric variation of the strain
  // the rate varies as the strain over the step
  Mat deps, dv, dgB, dgH, t1, dsig;
  // A symmetric strain has six independent pairs, so l stops at k and the mirrored entry is filled
  // in the same pass.
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l <= k; ++l)
    {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          // For k=1, l=0 both deps[1][0] and deps[0][1] are 1; for k=l=1 only deps[1][1] is.
          deps[i][j] = ((i == k && j == l) || (i == l && j == k)) ? 1. : 0.;
          dv[i][j] = rdt_ * deps[i][j];
          dgB[i][j] = en_base_orthonormee ? 0. : 2. * deps[i][j];
        }
      // The inverse metric varies by -gH dgB gH, the sign being applied in the loop below. With an
      // identity metric and k=l=0, dgB[0][0]=2 gives dgH[0][0]=-2.
      Produit(t1, gH_, dgB);
      Produit(dgH, t1, gH_);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dgH[i][j] = -dgH[i][j];
      Variation(3, deps, dv, dgB, dgH, 0., 0., dsig);
      // an off-diagonal pair moves eps_kl and eps_lk together
      const double facteur = (k == l) ? 1. : 0.5;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          // With k=1, l=0 and dsig[0][1]=dsig[1][0]=4, v is 0.5*0.5*8=2. Stored under both (k,l)
          // and (l,k), it gives back 2+2=4 for the unit pair.
          const double v = facteur * 0.5 * (dsig[i][j] + dsig[j][i]);
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, v);
          d_sigma_deps.Change(i + 1, j + 1, l + 1, k + 1, v);
        }
    }
  Energies(energ, energ_t);
  module_compressibilite = module_K_;
  // This block only prints: the stress and the tangent are already complete.
  if (Permet_affichage() > 5)
  {
    // the coefficients of the tangent on the tensors built on the metric
    const double c = ad_, K = K3_ / 3., e01 = -c / mue_;
    const bool visqueux = existe_mu_p || volumique_visqueux;
    double b01 = -(c / 3.) * rdt_, b02 = 0., b03 = c * rdt_ - (c / 3.) * trD_, b04 = 2. * c / 3., e02 = 0.;
    // An elastic trace adds terms in K, a viscous one terms in av_; with seule_deviatorique
    // neither applies and the deviatoric values set above stand.
    if (!seule_deviatorique && !visqueux)
    {
      b01 += K;
      b02 = -2. * K;
      b03 += K * trEps_;
    }
    else if (!seule_deviatorique)
    {
      // b01 and b04 are replaced by expressions that already contain the deviatoric part: with
      // av_=0 they fall back to -c*rdt_/3 and 2c/3.
      b01 = (av_ - c) * rdt_ / 3.;
      b03 += av_ * trD_ / 3.;
      b04 = -2. * (av_ - c) / 3.;
      e02 = av_ * bv_;
    }
    std::cout << "\n Loi_maxwell3D::Calcul_dsigma_deps(.. "
              << "\n b01= " << b01 << " b02= " << b02 << " b03= " << b03 << " b04= " << b04 << " b05= " << -4. * c
              << " e01= " << e01 << " e02= " << e02;
    std::cout << "\n Loi_maxwell3D::Calcul_dsigma_deps(.. "
              << "\n sigmaHH: ";
    sigHH_tdt.Ecriture(std::cout);
    std::cout << "\n d_sigma_depsHHHH: ";
    d_sigma_deps.Ecriture(std::cout);
  }
}
