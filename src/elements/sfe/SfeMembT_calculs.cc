// Residual, tangent, mass, recovery, commit and roll back of the SFE shells.
//
// Once the kind's storage exists a computation allocates nothing per integration point:
// the law writes into the point's tensors and the kind's variation tensors, the thickness
// copy handed to the strain computer lives on the stack, and the tensor temporaries are
// released once per element evaluation.

#include <unistd.h>

#include <cmath>
#include <vector>
#include <iostream>

#include "containers/Tableau_liste.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Releases the tensor temporaries when the evaluation ends, whichever way it ends.
struct LiberationTenseursSfe
{
  LiberationTenseursSfe() = default;
  // Copying is deleted because the destructor of a copy would release the temporaries while the
  // evaluation that created them is still using them.
  LiberationTenseursSfe(const LiberationTenseursSfe&) = delete;
  LiberationTenseursSfe& operator=(const LiberationTenseursSfe&) = delete;
  ~LiberationTenseursSfe() { LibereTenseur(); }
};

// Work vector of the Jacobian variations, kept between calls (one evaluation at a time).
Vecteur& D_jacobien_sfe(int nddl)
{
  static Vecteur d_jacobien;
  // The vector is resized only when the number of degrees of freedom differs from the last call.
  // Otherwise it comes back with the values of the previous evaluation still in it, and the caller
  // must not rely on zeros.
  if (d_jacobien.Taille() != nddl) d_jacobien.Change_taille(nddl);
  return d_jacobien;
}

// Prompts at a print level above 9, and only when standard input is a terminal (a batch
// run never waits).
bool Demande_affichage_sfe(const char* question)
{
  // Both guards come before the question is printed, so a silent run shows nothing: level 9
  // returns false at once, level 10 goes on to the terminal test.
  if (ParaGlob::NiveauImpression() <= 9) return false;
  if (!isatty(STDIN_FILENO)) return false;
  std::cout << question << std::flush;
  const std::string rep = lect_return_defaut(false, "n");
  // The digit 0 is taken as a yes like the letter o; any other answer is a no.
  return rep == "0" || rep == "o";
}

// The metric of the points is built on the element thickness at t: set once per element,
// since nothing in the loop over the points changes it.
void Epaisseur_de_la_metrique(DeformationSfe1& def, const Epai& epais)
{
  // Works on a copy so that the element's own epaisseur_tdt is left alone. With 1.0 at t and 0.9
  // at t+dt, the strain computer is given 1.0 for both, while the element still holds 0.9.
  Epai copie(epais);
  copie.epaisseur_tdt = copie.epaisseur_t;
  def.Change_epaisseur(copie);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Metric quantities asked once per kind
// ---------------------------------------------------------------------------------------

void SfeMembT::Declare_liste_implicite()
{
  // The second variations id2_gijBB_tdt are asked for here and not in the two explicit lists,
  // since only the tangent contracts the stress with them. The list has to be declared before the
  // first point is computed.
  Tableau<Enum_variable_metrique> t =
      Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
             igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
             igradVmoyBB_tdt, iVtdt, idVtdt});
  DoCo().met_sfe.PlusInitVariables(t);
}

// Called from CalculResidu behind the flag CalResPrem_tdt, before the loop over the points. A
// quantity that a new step of the residual at t+dt reads from the metric has to be added to this
// list.
void SfeMembT::Declare_liste_tdt()
{
  Tableau<Enum_variable_metrique> t = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                             id_gijBB_tdt, id_gijBB_t, igradVmoyBB_tdt, iVtdt});
  DoCo().met_sfe.PlusInitVariables(t);
}

// Shared by the residual at t, the recovery methods and the stress reading, which all test the
// same flag CalResPrem_t. Whichever runs first declares the list, so it must cover the needs of
// all of them.
void SfeMembT::Declare_liste_t()
{
  Tableau<Enum_variable_metrique> t =
      Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVmoyBB_t, iVt});
  DoCo().met_sfe.PlusInitVariables(t);
}

// Makes sure the work tensor for the bulk viscosity stress exists with the dimension of the stress
// of point 1. It runs before the loops, which dereference the pointer without a test, and needs at
// least one integration point.
void SfeMembT::Prepare_sig_bulk_sfe()
{
  const TenseurHH& sig_t = lesPtMecaInt(1).SigHH_t_const();
  // A tensor kept from a computation in another dimension is deleted and its pointer set to null,
  // so that the next test builds a new one. With an unchanged dimension nothing is allocated.
  if (sig_bulk_pourSfe_HH != nullptr && sig_bulk_pourSfe_HH->Dimension() != sig_t.Dimension()) {
    delete sig_bulk_pourSfe_HH;
    sig_bulk_pourSfe_HH = nullptr;
  }
  if (sig_bulk_pourSfe_HH == nullptr) sig_bulk_pourSfe_HH = NevezTenseurHH(sig_t);
}

// Chooses once per evaluation how the thickness enters the integrals. The order of the tests
// matters: a missing law stops the run before loiComp is read, and a nodal thickness wins over the
// kind of law. Every result other than nodale therefore implies that donnee_specif.epais is not
// null, which lets the loops read epais without testing it.
SfeMembT::CasEpaisseur SfeMembT::Cas_epaisseur(const char* appelant) const
{
  KV_VERIF(loiComp != nullptr, "\n erreur: l'element SFE " << num_elt << " du maillage " << num_maillage
                                                            << " n'a pas de loi de comportement " << appelant
                                                            << std::endl);
  if (donnee_specif.epais == nullptr) return CasEpaisseur::nodale;
  if (Loi_rien(loiComp->Id_comport())) return CasEpaisseur::loi_rien;
  // Only plane stress and plane strain laws can go with a thickness held by the element; any other
  // category stops the run with the name of the law.
  switch (loiComp->Comportement_3D_CP_DP_1D()) {
    case COMP_CONTRAINTES_PLANES: return CasEpaisseur::contraintes_planes;
    case COMP_DEFORMATIONS_PLANES: return CasEpaisseur::deformations_planes;
    default:
      KV_ARRET("\nErreur : cas de loi de comportement : " << Nom_comp(loiComp->Id_comport())
                                                          << " non prevu pour le calcul le l'epaisseur avec l'element SFE "
                                                          << appelant << std::endl);
  }
}

// ---------------------------------------------------------------------------------------
// Explicit residual
// ---------------------------------------------------------------------------------------

namespace {

// Jacobian checks of one point; false when the point is to be dropped.
bool Verif_jacobien_sfe(double J, int num_elt, int l, int m, const ParaAlgoControle& pa, bool implicite)
{
  // A NaN compares false with everything, so finiteness is tested apart. An ordinary positive
  // Jacobian leaves on the next line without any message.
  const bool fini = std::isfinite(J);
  if (fini && J > 0.) return true;
  if (!fini)
    std::cout << "\n **********  attention on a trouve un jacobien infini ou nan !! = (" << J << ")********* "
              << std::endl;
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n **********  attention on a trouve un jacobien  negatif!! (" << J << ")********* " << std::endl;
  // a positive infinite Jacobian, or not a number, is reported but not dropped
  if (!(J <= 0.)) return true;
  // Only J <= 0 gets here, zero and minus infinity included. Setting 0 keeps the point as it is, 1
  // drops it with a message, and any other value gives up the evaluation by an exception.
  const int cas = pa.JabobienNegatif();
  if (cas == 0) return true;
  if (implicite)
    std::cout << "\n ParaGlob::NiveauImpression() = " << ParaGlob::NiveauImpression() << " jacobien= " << J
              << std::endl;
  if (cas == 1) {
    std::cout << "\n on annulle sa contribution. Element nb: " << num_elt << " ni_surf: " << l << " ni_ep: " << m;
    return false;
  }
  throw ErrJacobienNegatif_ElemMeca();
}

}  // namespace

// Computes the residual at t+dt or at t. For each point it runs the law, adds the bulk viscosity,
// finds the thickness, checks the Jacobian and sums the internal forces with a minus sign. The
// terms that need the whole loop, such as the mid-side node term and the stabilisation, are added
// afterwards. The vector returned belongs to the element and is zeroed by the next evaluation.
Vecteur* SfeMembT::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  // Placed before the sums are reset and the residual is zeroed, so that nothing it may leave in
  // them enters this evaluation.
  Reference_stab_explicite(pa);
  LiberationTenseursSfe liberation;
  DonnComSfe& d = DoCo();
  DeformationSfe1& def = DefSfe();
  Mise_a_jour_A_calculer_force_stab();
  // The energies start again from their values at t and not from the last evaluation. Evaluating
  // the same step several times therefore does not pile up the increments.
  energie_totale.Initialisation_differenciee(energie_totale_t);
  E_el_bulk = E_el_bulk_t;
  P_el_bulk = 0.;
  volume = 0.;
  if (Bulk_visco_actif()) Prepare_sig_bulk_sfe();
  if (atdt) {
    if (!unefois->CalResPrem_tdt) {
      unefois->CalResPrem_tdt = 1;
      Declare_liste_tdt();
    }
  }
  else if (!unefois->CalResPrem_t) {
    unefois->CalResPrem_t = 1;
    Declare_liste_t();
  }
  Vecteur& R = *residu;
  R.Zero();
  const int n = d.tab_ddl.NbDdl();
  // Maps a degree of freedom in the order of tab_ddl to its row in the residual. The variations
  // d_epsBB follow the first numbering and R the second.
  const Tableau<int>& ordre = d.ordreDdl;
  const CasEpaisseur cas = Cas_epaisseur("\n SfeMembT::CalculResidu(...");
  Epai* epais = donnee_specif.epais;
  const int nbis = nombre->nbis;
  const int nbie = nombre->nbie;
  double somme_h = 0.;
  if (epais != nullptr && cas != CasEpaisseur::loi_rien) Epaisseur_de_la_metrique(def, *epais);
  // Running point number, equal to (l-1)*nbie+m. With nbie = 3, the first thickness point of
  // surface point 2 is number 4. The per-point tables are all read with it, so it must advance
  // even when a point is dropped.
  int i = 0;
  int ecartes = 0;  // points dropped for their Jacobian
  // the metric of the last point kept, which the stabilisation reads after the loop
  Met_abstraite::Expli_t_tdt ex_dernier;
  bool ex_existe = false;
  for (int l = 1; l <= nbis; l++)
    for (int m = 1; m <= nbie; m++) {
      i++;
      // The strain computer is placed on the point and then given the record of that same point.
      // Both must be done before the law is called, since the law computes its strains through
      // def.
      def.ChangeNumIntegSfe1(l, m);
      def.Mise_a_jour_data_specif(tab_save_def(i));
      PtIntegMecaInterne& pt = lesPtMecaInt(i);
      TenseurHH& sigHH = pt.SigHH();
      const TenseurBB& DepsBB = pt.DepsBB_const();
      EnergieMeca& energ = tab_energ(i);
      const EnergieMeca& energ_t = tab_energ_t(i);
      const double w = d.poids_pti(i);
      CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
      // The UMAT laws are told the element and point numbers before each call, as the same law
      // object serves all the points of the loop.
      const Enum_comp idloi = loiComp->Id_comport();
      if (idloi == LOI_VIA_UMAT || idloi == LOI_VIA_UMAT_CP)
        loiComp->Mise_a_jour_nbe_nbptinteg(num_elt, i);
      double J = 0.;
      double h_f = 0., h_p = 0.;
      Met_abstraite::Expli_t_tdt ex;
      DeuxDoubles q;
      try {
        // The result at t is recast into the type used at t+dt, so that the thickness update and
        // the stabilisation take one single type for both instants.
        if (atdt)
          ex = loiComp->Cal_explicit_tdt(tab_save_loi(i), def, d.tab_ddl, pt, d.d_epsBB, J, saveTP, loiTP,
                                         dilatation != 0, energ, energ_t, premier_calcul_loi);
        else
          ex = loiComp->Cal_explicit_t(tab_save_loi(i), def, d.tab_ddl, pt, d.d_epsBB, J, saveTP, loiTP,
                                       dilatation != 0, energ, energ_t, premier_calcul_loi)
                   .T_dans_tdt();
        // Comes after the law, which has just written sigHH, and before the force is summed, so
        // that the viscous part works in the residual.
        if (Bulk_visco_actif())
          q = ModifContrainteBulk(atdt ? TEMPS_tdt : TEMPS_t, atdt ? *ex.gijHH_tdt : *ex.gijHH_t, sigHH, DepsBB,
                                  *sig_bulk_pourSfe_HH);
        // The volume starts as J times the weight, and each case below brings in its own thickness
        // factor. For a nodal thickness of 0.1 on a unit surface, J is 0.05; with thickness
        // weights that sum to 1, the factor 2 gives back 0.1.
        pt.Volume_pti() = J * w;
        if (cas == CasEpaisseur::nodale) pt.Volume_pti() *= 2.;
        switch (cas) {
          case CasEpaisseur::nodale:
            // the Jacobian of the three-vector metric holds half the thickness (its third
            // vector spans z = h/2 xi), that the weight's factor 1/2 would count twice
            h_f = h_p = 2.;
            break;
          // Both thicknesses stay 0, so the weight p is 0 further down and the point adds no
          // force, energy or volume.
          case CasEpaisseur::loi_rien: break;
          case CasEpaisseur::deformations_planes:
            h_f = h_p = epais->epaisseur0;
            pt.Volume_pti() *= epais->epaisseur0;
            break;
          case CasEpaisseur::contraintes_planes:
            if (atdt) {
              // The call returns in h_p the thickness of this point, used for the volume. The
              // force uses epaisseur_tdt, which is read only after the call.
              CalEpaisseurAtdtExp_et_vol_pti(i, epais->epaisseur0, pa, epais->epaisseur_t, pt, h_p, ex);
              h_f = epais->epaisseur_tdt;
            }
            else {
              // at t the thickness is the one at t, without update
              h_f = h_p = epais->epaisseur_t;
              pt.Volume_pti() *= h_p;
            }
            break;
        }
      }
      catch (ErrNonConvergence_loiDeComportement& erreur) {
        std::cout << "\n erreur de loi de comportement element= " << num_elt << " point d'integration de surface= "
                  << l << " d'epaisseur= " << m << std::endl;
        // The same error type goes out again with its cas, so that the caller can still tell which
        // failure of the law it was.
        throw ErrNonConvergence_loiDeComportement(erreur.cas);
      }
      catch (...) {
        // Comes before the message, so that an exception it throws again leaves here unchanged.
        // The others are all turned into Err_inconnue_ElemMeca.
        RelanceSiSortie();
        std::cout << "\n erreur inconnue de loi de comportement, element= " << num_elt
                  << " point d'integration de surface= " << l << " d'epaisseur= " << m << std::endl;
        throw Err_inconnue_ElemMeca();
      }
      // Added before the Jacobian check: a dropped point still counts in the mean thickness, which
      // is divided by the full number of points. Thicknesses 1.0, 0.9 and 0.8 give 0.9, even if
      // the last point is dropped.
      somme_h += h_p;
      if (!Verif_jacobien_sfe(J, num_elt, l, m, pa, false))
        ++ecartes;
      else {
        // Energies and forces are weighted with h_f, the volume with h_p. The two differ only in
        // plane stress at t+dt.
        const double p = J * w * h_f;
        energie_totale.Ajout_differenciee(energ, energ_t, p);
        E_el_bulk += p * q.un;
        P_el_bulk += p * q.deux;
        // the strain records hold the metric at t+dt of the last computation at t+dt:
        // the residual at t does not check against them
        if (atdt) Delta_Jacobien_anormal(tab_save_def(i), l, m);
        volume += J * w * h_p;
        for (int j = 1; j <= n; j++) R(ordre(j)) -= (sigHH && *d.d_epsBB(j)) * p;
        // Copied rather than referenced, because ex is local to the pass through the loop and the
        // stabilisation runs after it.
        ex_dernier = ex;
        ex_existe = true;
      }
      // Takes the viscous stress off the point's tensor once the forces are summed. It stands
      // outside the Jacobian test, so that a dropped point is corrected as well.
      if (Bulk_visco_actif()) sigHH -= *sig_bulk_pourSfe_HH;
    }
  // Placed after the loop because it reads the elastic moduli held by the points; the null pointer
  // asks for the residual alone.
  Ecart_quadratique(R, nullptr, atdt);
  Compte_pti_ecartes(ecartes, nbis * nbie);
  if (pt_StabMembBiel != nullptr && ex_existe)
    Cal_explicit_StabMembBiel(-1, ex_dernier, nbis, volume, d.noeudsStab);
  // The element keeps a single thickness, the mean over the points, and only a computation at t+dt
  // changes it. In plane strain every h_p is epaisseur0, so the mean is epaisseur0 too. The test
  // on i avoids a division by zero.
  if (atdt && epais != nullptr && cas != CasEpaisseur::loi_rien && i > 0) epais->epaisseur_tdt = somme_h / i;
  return residu;
}

// ---------------------------------------------------------------------------------------
// Implicit residual and tangent
// ---------------------------------------------------------------------------------------

Element::ResRaid SfeMembT::Calcul_implicit(const ParaAlgoControle& pa)
{
  // Declared first so that the temporaries are released on every way out, including the exceptions
  // thrown from inside the loop.
  LiberationTenseursSfe liberation;
  DonnComSfe& d = DoCo();
  DeformationSfe1& def = DefSfe();
  energie_totale.Initialisation_differenciee(energie_totale_t);
  E_el_bulk = E_el_bulk_t;
  P_el_bulk = 0.;
  volume = 0.;
  if (Bulk_visco_actif()) Prepare_sig_bulk_sfe();
  Init_Integ_vol_et_temps();
  Mise_a_jour_A_calculer_force_stab();
  if (!unefois->CalimpPrem) {
    unefois->CalimpPrem = 1;
    Declare_liste_implicite();
  }
  Vecteur& R = *residu;
  Mat_pleine& K = *raideur;
  // The points, the mid-side node term and the stabilisations all add to R and K, so both must
  // start from zero.
  R.Zero();
  K.Initialise(0.);
  const int n = d.tab_ddl.NbDdl();
  const Tableau<int>& ordre = d.ordreDdl;
  Vecteur& dJ = D_jacobien_sfe(n);
  const CasEpaisseur cas = Cas_epaisseur("\n SfeMembT::Calcul_implicit(.... \n");
  Epai* epais = donnee_specif.epais;
  const int nbis = nombre->nbis;
  const int nbie = nombre->nbie;
  // A limit of 1 or less switches the check of the Jacobian variation off, since the ratio it is
  // compared with is never below 1.
  const double maxi_var = pa.MaxiVarJacobien();
  // Stays null until the law has run for a point; the stabilisation after the loop tests it before
  // reading the metric.
  const Met_abstraite::Impli* ex_dernier = nullptr;
  double somme_h = 0.;
  if (epais != nullptr && cas != CasEpaisseur::loi_rien) Epaisseur_de_la_metrique(def, *epais);
  int i = 0;
  int ecartes = 0;  // points dropped for their Jacobian
  for (int l = 1; l <= nbis; l++)
    for (int m = 1; m <= nbie; m++) {
      i++;
      def.ChangeNumIntegSfe1(l, m);
      def.Mise_a_jour_data_specif(tab_save_def(i));
      PtIntegMecaInterne& pt = lesPtMecaInt(i);
      TenseurHH& sigHH = pt.SigHH();
      const TenseurBB& DepsBB = pt.DepsBB_const();
      EnergieMeca& energ = tab_energ(i);
      const EnergieMeca& energ_t = tab_energ_t(i);
      const double w = d.poids_pti(i);
      CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
      const Enum_comp idloi = loiComp->Id_comport();
      if (idloi == LOI_VIA_UMAT || idloi == LOI_VIA_UMAT_CP)
        loiComp->Mise_a_jour_nbe_nbptinteg(num_elt, i);
      double J = 0.;
      const Met_abstraite::Impli* ex = nullptr;
      try {
        ex = &loiComp->Cal_implicit(tab_save_loi(i), def, d.tab_ddl, pt, d.d_epsBB, J, dJ, d.d_sigHH, pa, saveTP,
                                    loiTP, dilatation != 0, energ, energ_t, premier_calcul_loi);
      }
      catch (ErrNonConvergence_loiDeComportement& erreur) {
        std::cout << "\n erreur de loi de comportement element= " << num_elt << " point d'integration de surface= "
                  << l << " d'epaisseur= " << m << std::endl;
        throw ErrNonConvergence_loiDeComportement(erreur.cas);
      }
      catch (...) {
        RelanceSiSortie();
        std::cout << "\n erreur inconnue de loi de comportement, element= " << num_elt
                  << " point d'integration de surface= " << l << " d'epaisseur= " << m << std::endl;
        throw Err_inconnue_ElemMeca();
      }
      ex_dernier = ex;
      // the second strain variations follow the geometry of the element's patch (the
      // curvature part of the base variations): they are computed at every point
      Tableau2<TenseurBB*>& d2 = d.d2_epsBB(i);
      // Must follow the call of the law, which sets up the metric at t+dt for this point. The
      // table d2 belongs to the point and is read in the double loop of the tangent.
      def.Cal_var_def_virtuelle(false, d2);
      DeuxDoubles q;
      if (Bulk_visco_actif()) q = ModifContrainteBulk(TEMPS_tdt, *ex->gijHH_tdt, sigHH, DepsBB, *sig_bulk_pourSfe_HH);
      const double J0 = *ex->jacobien_0;
      double rapport = 1.;
      // The larger of |J| and J0 is divided by the smaller, so that stretching and crushing are
      // treated alike. With J0 = 2, J = 1 gives 2 and J = 3 gives 1.5; a limit of 1.8 rejects only
      // the first.
      if (maxi_var > 1.) rapport = (std::fabs(J) > J0) ? std::fabs(J) / J0 : J0 / std::fabs(J);
      pt.Volume_pti() = J * w;
      if (cas == CasEpaisseur::nodale) pt.Volume_pti() *= 2.;
      double h_f = 0., h_p = 0.;
      switch (cas) {
        case CasEpaisseur::nodale:
          h_f = h_p = 2.;  // see CalculResidu
          break;
        case CasEpaisseur::loi_rien: break;
        case CasEpaisseur::deformations_planes:
          h_f = h_p = epais->epaisseur0;
          pt.Volume_pti() *= epais->epaisseur0;
          break;
        case CasEpaisseur::contraintes_planes:
          // Same split as in the explicit computation: h_p is filled for this point, then
          // epaisseur_tdt is read for the force.
          CalEpaisseurAtdtImp_et_vol_pti(i, epais->epaisseur0, pa, epais->epaisseur_t, pt, h_p, *ex);
          h_f = epais->epaisseur_tdt;
          break;
      }
      somme_h += h_p;
      if (!Verif_jacobien_sfe(J, num_elt, l, m, pa, true))
        ++ecartes;
      else {
        // Tested only for a point that is kept. One dropped for its negative Jacobian does not
        // stop the evaluation through this limit.
        if (maxi_var > 1. && maxi_var < rapport) {
          if (ParaGlob::NiveauImpression() > 2)
            std::cout << "\n ***  attention la variation maximale du jacobien est atteinte  !! *** "
                      << "\n ele= " << num_elt << " ni_surf: " << l << " ni_ep: " << m << " jacobien= " << J
                      << " jacobien_0= " << J0 << std::endl;
          throw ErrVarJacobienMini_ElemMeca();
        }
        // With the law that does nothing, the whole accumulation is skipped, the costly double
        // loop included.
        if (cas != CasEpaisseur::loi_rien) {
          const double p = J * w * h_f;
          energie_totale.Ajout_differenciee(energ, energ_t, p);
          E_el_bulk += p * q.un;
          P_el_bulk += p * q.deux;
          Delta_Jacobien_anormal(tab_save_def(i), l, m);
          volume += J * w * h_p;
          // J is left out of this weight because the tangent needs J and its variation dJ
          // separately.
          const double wh = w * h_f;
          for (int a = 1; a <= n; a++) {
            const TenseurBB& da = *d.d_epsBB(a);
            const double sig_da = sigHH && da;
            const int oa = ordre(a);
            // The internal force is subtracted from R while its derivative is added to K, so K is
            // minus the derivative of the residual. A new term must keep these two signs.
            R(oa) -= sig_da * J * wh;
            // Derivative of the product (stress : strain variation) * J. The three terms are the
            // variation of the stress, the second variation of the strain, and the variation of
            // the Jacobian. The thickness h_f is held fixed and gives no term.
            for (int b = 1; b <= n; b++)
              K(oa, ordre(b)) += ((*d.d_sigHH(b) && da) * J + (sigHH && *d2(a, b)) * J + sig_da * dJ(b)) * wh;
          }
          // When Aa_calculer is false, the stabilisation is called at each kept point with its
          // surface number and weight, then once more after the loop with -1. When it is true, the
          // only call is the one after the loop, with 0.
          if (pt_StabMembBiel != nullptr && !pt_StabMembBiel->Aa_calculer())
            Cal_implicit_StabMembBiel(l, *ex, nbis, w * h_f, d.noeudsStab);
        }
      }
      if (Bulk_visco_actif()) sigHH -= *sig_bulk_pourSfe_HH;
    }
  d.d2_epsBB_rempli = true;
  Ecart_quadratique(R, &K, true);
  Compte_pti_ecartes(ecartes, nbis * nbie);
  // This first display shows the matrix and residual before any hourglass or membrane
  // stabilisation; the second one, further down, shows them with it.
  if (Demande_affichage_sfe("\n Raideur et second membre locaux: ? (o/n) ")) {
    std::cout << "\n raideur: ";
    K.Affiche();
    std::cout << "\n second membre: ";
    R.Affiche();
  }
  if (type_stabHourglass != STABHOURGLASS_NON_DEFINIE) Cal_implicit_hourglass(pa);
  if (pt_StabMembBiel != nullptr && ex_dernier != nullptr)
    Cal_implicit_StabMembBiel(pt_StabMembBiel->Aa_calculer() ? 0 : -1, *ex_dernier, nbis, volume, d.noeudsStab);
  if ((type_stabHourglass != STABHOURGLASS_NON_DEFINIE || pt_StabMembBiel != nullptr) &&
      Demande_affichage_sfe("\n apres stabilisation: Raideur et second membre locaux: ? (o/n) ")) {
    std::cout << "\n raideur: ";
    K.Affiche();
    std::cout << "\n second membre: ";
    R.Affiche();
  }
  // Done last, so that the loop and the stabilisations work before the mean replaces the thickness
  // left by the last point.
  if (epais != nullptr && cas != CasEpaisseur::loi_rien && i > 0) epais->epaisseur_tdt = somme_h / i;
  ResRaid r;
  // The result carries pointers to the element's own residual and matrix, not copies: the next
  // evaluation overwrites what they point to.
  r.res = residu;
  r.raid = raideur;
  return r;
}

// ---------------------------------------------------------------------------------------
// Mass
// ---------------------------------------------------------------------------------------

Mat_pleine* SfeMembT::CalculMatriceMasse(Enum_calcul_masse type)
{
  DonnComSfe& d = DoCo();
  const int n = d.tab_ddl.NbDdl();
  // The metric quantities are declared once per kind, but the kind of mass can change from call to
  // call. The shape is therefore checked again below: n by n for a consistent mass, one row of n
  // terms for a lumped one.
  if (!unefois->CalMasPrem) {
    unefois->CalMasPrem = 1;
    Tableau<Enum_variable_metrique> t = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVBB_t});
    d.met_sfe.PlusInitVariables(t);
    if (type == MASSE_CONSISTANTE) d.matrice_masse.Initialise(n, n, 0.);
  }
  // the shape of the shared matrix follows the kind of mass asked
  if (type == MASSE_CONSISTANTE && d.matrice_masse.Nb_ligne() != n) d.matrice_masse.Initialise(n, n, 0.);
  if (type != MASSE_CONSISTANTE && d.matrice_masse.Nb_ligne() != 1) d.matrice_masse.Initialise(1, n, 0.);
  // The element points to the matrix of the common data, so the result holds only until the next
  // mass computation that uses the same data.
  mat_masse = &d.matrice_masse;
  Epai* epais = donnee_specif.epais;
  const bool avec_h = epais != nullptr && loiComp != nullptr && !Loi_rien(loiComp->Id_comport());
  if (avec_h) DefSfe().Change_epaisseur(*epais);
  const NombresConstruire& nb = *nombre;
  // equal lumping spreads the mass over every node of the patch table
  Cal_Mat_masse(d.tab_ddl, type, nb.nbisMas, d.facetteMas->TaPhi(),
                type == MASSE_DIAG_COEF_EGAUX ? nb.nbneAs : nb.nbne, d.facetteMas->TaWi());
  Mat_pleine& M = d.matrice_masse;
  // a nodal thickness is no inertia: its entries stay 0
  if (epais == nullptr) {
    // the Jacobian of the nodal-thickness metric holds h/2 (its third vector spans the
    // half thickness): the thickness abscissa's range, the sum of its weights, gives rho A h
    const Vecteur& w_ep = d.segEpaisMas.TaWi();
    double s_ep = 0.;
    for (int k = 1; k <= w_ep.Taille(); k++) s_ep += w_ep(k);
    M *= s_ep;
    // The thickness is the fourth degree of freedom of each node: node 2 has entry 8. A lumped
    // mass has one term to clear, a consistent one the whole row and column.
    for (int i = 1; i <= nb.nbne; i++) {
      const int c = 4 * i;
      if (M.Nb_ligne() == 1)
        M(1, c) = 0.;
      else
        for (int k = 1; k <= n; k++) M(c, k) = M(k, c) = 0.;
    }
  }
  // the mass is that of the initial shell: rho h0 A0, whatever the thickness has become
  if (avec_h) M *= epais->epaisseur0;
  return mat_masse;
}

// ---------------------------------------------------------------------------------------
// Stress and error recovery
// ---------------------------------------------------------------------------------------

namespace {
// Without a thickness on the element the factor is 1, so the recovery methods can multiply without
// testing the case.
double Epaisseur_t(const Epai* e) { return e ? e->epaisseur_t : 1.; }
}  // namespace

// Builds the recovery system from the stresses at the points, then multiplies both sides by the
// thickness at t, so that the integrals are over the volume. The vectors and the matrix returned
// are those of the common data and have to be used before another element fills them.
Element::Er_ResRaid SfeMembT::ContrainteAuNoeud_ResRaid()
{
  if (!unefois->CalResPrem_t) {
    unefois->CalResPrem_t = 1;
    Declare_liste_t();
  }
  DonnComSfe& d = DoCo();
  SigmaAuNoeud_ResRaid(nombre->nbne, d.phi_pti, d.poids_pti, d.resErr, d.raidErr, d.facetteEr->TaPhi(),
                       d.facetteEr->TaWi());
  const double h = Epaisseur_t(donnee_specif.epais);
  for (int k = 1; k <= d.resErr.Taille(); k++) *d.resErr(k) *= h;
  d.raidErr *= h;
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

Element::Er_ResRaid SfeMembT::ErreurAuNoeud_ResRaid()
{
  if (!unefois->CalResPrem_t) {
    unefois->CalResPrem_t = 1;
    Declare_liste_t();
  }
  DonnComSfe& d = DoCo();
  Cal_ErrAuxNoeuds(nombre->nbne, d.phi_pti, d.poids_pti, d.resErr);
  const double h = Epaisseur_t(donnee_specif.epais);
  for (int k = 1; k <= d.resErr.Taille(); k++) *d.resErr(k) *= h;
  d.raidErr *= h;
  return Er_ResRaid(&d.resErr, &d.raidErr);
}

// Passes the error and its two parts through as Cal_ErrElem gives them; no thickness factor is
// applied here, unlike in the two recovery methods above.
void SfeMembT::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  if (!unefois->CalResPrem_t) {
    unefois->CalResPrem_t = 1;
    Declare_liste_t();
  }
  DonnComSfe& d = DoCo();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre->nbne, d.phi_pti, d.poids_pti,
              d.facetteEr->TaPhi(), d.facetteEr->TaWi());
}

// ---------------------------------------------------------------------------------------
// Commit and roll back
// ---------------------------------------------------------------------------------------

void SfeMembT::TdtversT()
{
  // Commits the step: the mean thickness found at t+dt becomes the one at t, from which the next
  // metric is built. A nodal thickness is not held here, hence the test.
  if (donnee_specif.epais != nullptr) donnee_specif.epais->epaisseur_t = donnee_specif.epais->epaisseur_tdt;
  Points_TdtversT(lesPtMecaInt, lesPtMecaInt.NbPti());
}

void SfeMembT::TversTdt()
{
  // The reverse of TdtversT: the thickness at t replaces the one of the abandoned step, and the
  // points are rolled back with it.
  if (donnee_specif.epais != nullptr) donnee_specif.epais->epaisseur_tdt = donnee_specif.epais->epaisseur_t;
  Points_TversTdt(lesPtMecaInt, lesPtMecaInt.NbPti());
}

// ---------------------------------------------------------------------------------------
// Degrees of freedom of the nodes
// ---------------------------------------------------------------------------------------

void SfeMembT::Inactive_ddl_primaire() { Ddl_en_service(DoCo().tab_ddl, false); }

void SfeMembT::Active_ddl_primaire() { Ddl_en_service(DoCo().tab_ddl, true); }

// Adds the stress unknowns to the nodes, free and with value 0. Row j of the table goes to node j
// of the element, so the table must not have more nodes than tab_noeud.
void SfeMembT::Plus_ddl_Sigma()
{
  const DdlElement& t = DoCo().tab_ddl_sig;
  for (int j = 1; j <= t.NbNoeud(); j++) {
    const int nd = t.NbDdl(j);
    Tableau<Ddl> ta(nd);
    for (int k = 1; k <= nd; k++) ta(k) = Ddl(t(j, k), 0.0, LIBRE);
    tab_noeud(j)->PlusTabDdl(ta);
  }
}

void SfeMembT::Inactive_ddl_Sigma() { Ddl_en_service(DoCo().tab_ddl_sig, false); }

void SfeMembT::Active_ddl_Sigma() { Ddl_en_service(DoCo().tab_ddl_sig, true); }

void SfeMembT::Active_premier_ddl_Sigma()
{
  // Puts only SIG11 in service, on all the nodes of the element. The recovery can then be solved
  // for one component at a time.
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

// ---------------------------------------------------------------------------------------
// Stresses of the points
// ---------------------------------------------------------------------------------------

void SfeMembT::LectureContraintes(UtilLecture* entreePrinc)
{
  // The flag is read before it is set, because premier is needed twice: to declare the list here
  // and to tell the reading whether this is the first computation at t.
  const bool premier = unefois->CalResPrem_t != 1;
  unefois->CalResPrem_t = 1;
  // the list of the computations at t is declared as well (it holds the one of the stress
  // reading), so that the residual at t still finds its own quantities afterwards
  if (premier) Declare_liste_t();
  LectureDesContraintes(premier, entreePrinc, lesPtMecaInt.TabSigHH_t());
}

void SfeMembT::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  const bool premier = unefois->CalResPrem_t != 1;
  unefois->CalResPrem_t = 1;
  if (premier) Declare_liste_t();
  ContraintesEnAbsolues(premier, lesPtMecaInt.TabSigHH_t(), tabSig);
}

// ---------------------------------------------------------------------------------------
// Mid-side nodes of the six-node kinds
// ---------------------------------------------------------------------------------------

void SfeMembT::Ecart_quadratique(Vecteur& R, Mat_pleine* K, bool atdt)
{
  const NombresConstruire& nb = *nombre;
  // Applies only to six-node kinds with a thickness held by the element; elsewhere R and K are
  // left untouched. The term penalises the change, since the initial state, of the gap given by
  // Ecart_courbures, as a plate bending energy.
  if (nb.nbne != 6 || donnee_specif.epais == nullptr) return;
  DonnComSfe& d = DoCo();
  Met_Sfe1& met = d.met_sfe;
  const Tableau<int>& ordre = d.ordreDdl;
  const int nq = d.tab_ddl.NbDdl();
  static std::vector<double> de;  // the gap's variations, 3 per dof, kept between calls
  if (de.size() < static_cast<std::size_t>(3 * nq)) de.assign(3 * nq, 0.);
  const double t = donnee_specif.epais->epaisseur0;
  for (int l = 1; l <= nb.nbis; l++) {
    // The first thickness point of each surface point gives the moduli: with nbie = 3, surface
    // point 2 reads point 4.
    const PtIntegMecaInterne& pt = lesPtMecaInt((l - 1) * nb.nbie + 1);
    const double Kc = pt.ModuleCompressibilite_const(), G = pt.ModuleCisaillement();
    // A point without positive moduli has no stiffness to give this term and is skipped, which
    // also protects the divisions below.
    if (!(Kc > 0. && G > 0.)) continue;
    // Young's modulus and Poisson's ratio from the compressibility and shear moduli. Kc = 2 and G
    // = 1.5 give E = 27/7.5 = 3.6 and nu = 3/15 = 0.2, which agrees with G = E/(2(1+nu)).
    const double E = 9. * Kc * G / (3. * Kc + G), nu = (3. * Kc - 2. * G) / (2. * (3. * Kc + G));
    const Mat_pleine& dphi = d.facette->TaDphi()(l);
    double e0[3], g0[3], e[3], g[3];
    // Only the values are needed at 0, since the initial state does not vary; the call for the
    // current state also fills de, three variations per degree of freedom.
    met.Ecart_courbures(TEMPS_0, tab_noeud, dphi, *tabTypeCL, *vplan, e0, g0, nullptr);
    met.Ecart_courbures(atdt ? TEMPS_tdt : TEMPS_t, tab_noeud, dphi, *tabTypeCL, *vplan, e, g, de.data());
    // area of the point at 0: weight times |a_1 x a_2| of the initial surface
    double a[2][3] = {{0., 0., 0.}, {0., 0., 0.}};
    for (int k = 1; k <= 6; k++)
      for (int j = 1; j <= 3; j++) {
        a[0][j - 1] += dphi(1, k) * tab_noeud(k)->Coord0()(j);
        a[1][j - 1] += dphi(2, k) * tab_noeud(k)->Coord0()(j);
      }
    const double n1 = a[0][1] * a[1][2] - a[0][2] * a[1][1], n2 = a[0][2] * a[1][0] - a[0][0] * a[1][2],
                 n3 = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    const double aire = d.facette->TaWi()(l) * std::sqrt(n1 * n1 + n2 * n2 + n3 * n3);
    // Bending stiffness of the plate, already multiplied by the area of the point. It uses the
    // initial thickness and area, so D does not vary with the displacements and adds no term to
    // the tangent.
    const double D = aire * E * t * t * t / (12. * (1. - nu * nu));
    // the plate law in the initial vertex base: M^ab = D (nu g^ab g^cd + (1-nu) g^ac g^bd) e_cd
    const double gi[2][2] = {{g0[0], g0[2]}, {g0[2], g0[1]}};
    auto loi = [&](const double x[3], double m[2][2]) {
      // The three components are stored in the order 11, 22, 12, and the last one fills both
      // off-diagonal places.
      const double ex[2][2] = {{x[0], x[2]}, {x[2], x[1]}};
      double tr = 0.;
      for (int c = 0; c < 2; c++)
        for (int dd = 0; dd < 2; dd++) tr += gi[c][dd] * ex[c][dd];
      for (int p = 0; p < 2; p++)
        for (int q = 0; q < 2; q++) {
          double s = 0.;
          for (int c = 0; c < 2; c++)
            for (int dd = 0; dd < 2; dd++) s += gi[p][c] * ex[c][dd] * gi[dd][q];
          // With gi the identity and x = (1, 0, 0), the trace is 1, so m[0][0] = nu + (1-nu) = 1
          // and m[1][1] = nu.
          m[p][q] = nu * gi[p][q] * tr + (1. - nu) * s;
        }
    };
    // The factor 2 counts the 12 and 21 terms together, as both tensors are symmetric.
    auto contracte = [](const double m[2][2], const double* x) { return m[0][0] * x[0] + m[1][1] * x[1] + 2. * m[0][1] * x[2]; };
    const double dl[3] = {e[0] - e0[0], e[1] - e0[1], e[2] - e0[2]};
    double M[2][2];
    loi(dl, M);
    for (int q = 1; q <= nq; q++) {
      const double* dq = &de[3 * (q - 1)];
      // A degree of freedom that does not move the gap would add only zeros, so its row is skipped
      // before the law is applied.
      if (dq[0] == 0. && dq[1] == 0. && dq[2] == 0.) continue;
      // Same signs as in the loops over the points: the force is subtracted from R and the
      // stiffness added to K.
      R(ordre(q)) -= D * contracte(M, dq);
      if (K == nullptr) continue;
      double Mq[2][2];
      loi(dq, Mq);
      // The tangent term is the law applied to one variation and contracted with the other, which
      // is symmetric in q and r. The second variations of the gap are not part of it.
      for (int r = 1; r <= nq; r++) {
        const double* dr = &de[3 * (r - 1)];
        (*K)(ordre(q), ordre(r)) += D * contracte(Mq, dr);
      }
    }
  }
}
