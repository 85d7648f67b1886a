/*
 * Integrates forces and matrices for elements whose points form a grid: s positions along a mean
 * line or surface, h positions across the thickness. The implicit, explicit and buckling loops
 * follow one pattern: select the point in the strain computer, call the material law, then add the
 * weighted result to the residual or the matrices. The concrete kind supplies the weights, the
 * work tensors and zeroed targets, because the loops add to what they find. A law failure leaves a
 * loop as an exception. The vector of Jacobian variations and the bulk viscosity tensor are
 * static, so two loops must not run at the same time.
 */
#include "elements/beams/PiPoCo.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Enum_comp.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/DeformationPP.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

// Stays null until a loop first runs with bulk viscosity active.
TenseurHH* PiPoCo::sig_bulk_pourPiPoCo_HH = nullptr;

namespace {

// Releases the tensor temporaries when a loop ends, whichever way it ends.
struct LiberationTenseurs
{
  LiberationTenseurs() = default;
  // Copying is refused so that one loop triggers exactly one release.
  LiberationTenseurs(const LiberationTenseurs&) = delete;
  LiberationTenseurs& operator=(const LiberationTenseurs&) = delete;
  ~LiberationTenseurs() { LibereTenseur(); }
};

// Jacobian variations of the current point, kept between calls (one loop at a time).
Vecteur& D_jacobien_travail(int nddl)
{
  // The same vector is handed out at each call and is not cleared here, so its old values remain
  // until the law writes the new ones.
  static Vecteur d_jacobien;
  if (d_jacobien.Taille() != nddl) d_jacobien.Change_taille(nddl);
  return d_jacobien;
}

// Because this never returns, the value-returning methods below can end without a return
// statement.
[[noreturn]] void Non_implante(const char* texte)
{
  std::cout << texte;
  Sortie(1);
  throw ErrSortieFinale();  // not reached: Sortie always throws
}

}  // namespace

PiPoCo::PiPoCo(int num_maill, int num_id) : ElemMeca(num_maill, num_id) {}

PiPoCo::PiPoCo(int num_maill, int num_id, Enum_interpol id_interp, Enum_geom id_geom)
  : ElemMeca(num_maill, num_id, id_interp, id_geom, "")
{
}

PiPoCo::PiPoCo(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interp, Enum_geom id_geom)
  : ElemMeca(num_maill, num_id, tab, id_interp, id_geom, "")
{
}

PiPoCo::PiPoCo(const PiPoCo& a) : ElemMeca(a) {}

// ---------------------------------------------------------------------------- refused operations

int PiPoCo::Interne_0(const Coordonnee&, Coordonnee*)
{
  Non_implante("\n fonction non implante, bool PiPoCo::Interne_0(Coordonnee& M)");
}

int PiPoCo::Interne_t(const Coordonnee&, Coordonnee*)
{
  Non_implante("\n fonction non implante, bool PiPoCo::Interne_t(Coordonnee& M)");
}

int PiPoCo::Interne_tdt(const Coordonnee&, Coordonnee*)
{
  Non_implante("\n fonction non implante, bool PiPoCo::Interne_tdt(Coordonnee& M)");
}

int PiPoCo::PointLePlusPres(Enum_dure, Enum_ddl, const Coordonnee&)
{
  Non_implante("\n non implanté , PiPoCo::PointLePlusPres(Enum_dure...");
}

Coordonnee PiPoCo::CoordPtInteg(Enum_dure, Enum_ddl, int, bool&)
{
  Non_implante("\n non implanté , PiPoCo::CoordPtInteg(Enum_dure...");
}

Tableau<double> PiPoCo::Valeur_a_diff_temps(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int)
{
  Non_implante("\n non implanté , PiPoCo::Valeur_a_diff_temps(Enum_dure...");
}

void PiPoCo::ValTensorielle_a_diff_temps(bool, Enum_dure, List_io<TypeQuelconque>&, int)
{
  Non_implante("\n non implanté , PiPoCo::ValTensorielle_a_diff_temps(Enum_dure...");
}

ElemMeca::MatGeomInit PiPoCo::MatricesGeometrique_Et_Initiale(const ParaAlgoControle&)
{
  std::cout << "\n attention le calcul de la matrice g'eom'etrique  et de la matrice "
            << " initiale   ne sont pas implant'ees \n";
  Affiche(1);
  std::cout << "\nvoid PiPoCo::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)" << std::endl;
  Sortie(1);
  // Satisfies the return type; Sortie has already thrown by then.
  return MatGeomInit(nullptr, nullptr);
}

// ---------------------------------------------------------------------------- shared pieces

void PiPoCo::Prepare_sig_bulk_PiPoCo()
{
  // Point 1 stands for the whole element, so the element needs at least one integration point. The
  // loops call this before their first point and only when bulk viscosity is active.
  const TenseurHH& sig_t = (*lesPtIntegMeca)(1).SigHH_t_const();
  if (sig_bulk_pourPiPoCo_HH != nullptr && sig_bulk_pourPiPoCo_HH->Dimension() != sig_t.Dimension())
  {
    delete sig_bulk_pourPiPoCo_HH;
    sig_bulk_pourPiPoCo_HH = nullptr;
  }
  if (sig_bulk_pourPiPoCo_HH == nullptr) sig_bulk_pourPiPoCo_HH = NevezTenseurHH(sig_t);
}

void PiPoCo::Erreur_loi(int s, int h, bool inconnue, int cas) const
{
  // An unknown failure has no code to pass on, so cas is ignored here. The other path hands cas to
  // the caller inside the exception.
  if (inconnue)
  {
    std::cout << "\n erreur inconnue de loi de comportement, element= " << num_elt
              << " point d'integration de surface= " << s << " d'epaisseur= " << h << std::endl;
    throw Err_inconnue_ElemMeca();
  }
  std::cout << "\n erreur de loi de comportement element= " << num_elt << " point d'integration de surface= " << s
            << " d'epaisseur= " << h << std::endl;
  throw ErrNonConvergence_loiDeComportement(cas);
}

void PiPoCo::Indique_pti_Umat_PiPoCo(int ni) const
{
  // The number must reach the law before it is run for the point, hence the call ahead of each law
  // computation. Laws with another identifier are left alone.
  const Enum_comp id = loiComp->Id_comport();
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    loiComp->Mise_a_jour_nbe_nbptinteg(num_elt, ni);
}

// Prints only: the calling loop is what drops the contribution. The loops test for jacobien <= 0,
// so a zero Jacobian gives this message too.
void PiPoCo::Signale_jacobien_negatif(int ni) const
{
  std::cout << "\n **********  attention on a trouve un jacobien  negatif !! ********* " << std::endl
            << "\n on annulle sa contribution. Element nb: " << num_elt << " nb d'integ : " << ni;
}

// ---------------------------------------------------------------------------- implicit loop

void PiPoCo::Cal_implicitPiPoCo(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB,
                                Tableau<Tableau2<TenseurBB*> > d2_epsBB, Tableau<TenseurHH*>& d_sigHH, int nbintS,
                                Vecteur& poidsS, int nbintH, Vecteur& poidsH, const ParaAlgoControle& pa,
                                bool cald_Dvirtuelle)
{
  // Declared first, so it is destroyed after the other locals of the loop, including when
  // Erreur_loi throws.
  LiberationTenseurs liberation;
  const int nddl = tab_ddl.NbDdl();
  Vecteur& R = *residu;
  Mat_pleine& K = *raideur;
  // The cast is unchecked: the concrete kind must have created a DeformationPP or a class derived
  // from it.
  DeformationPP& def = static_cast<DeformationPP&>(*deformation);
  volume = 0.;
  // The total starts again from the record at t, so a repeated call for the same step does not
  // pile up on the previous one.
  energie_totale.Initialisation_differenciee(energie_totale_t);
  const bool bulk = Bulk_visco_actif();
  if (bulk) Prepare_sig_bulk_PiPoCo();
  // With a law that does nothing, volume and energy are still integrated, but the residual and the
  // stiffness receive nothing.
  const bool loi_nulle = Loi_rien(loiComp->Id_comport());
  Vecteur& d_jacobien = D_jacobien_travail(nddl);

  // Runs in step with the two loops, h varying fastest. With nbintH = 3, the pair s = 2, h = 1
  // gives ni = 4.
  int ni = 0;
  int ecartes = 0;  // points dropped for their Jacobian
  for (int s = 1; s <= nbintS; s++)
    for (int h = 1; h <= nbintH; h++)
    {
      ni++;
      // The point and its stored strain data must be in place before the law call, which computes
      // through def.
      def.ChangeNumIntegSH(s, h);
      def.Mise_a_jour_data_specif(tab_save_def(ni));
      PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(ni);
      TenseurHH& sigHH = ptInteg.SigHH();
      const TenseurBB& DepsBB = ptInteg.DepsBB_const();
      EnergieMeca& energ = tab_energ(ni);
      const EnergieMeca& energ_t = tab_energ_t(ni);
      const double poids = poidsS(s) * poidsH(h);
      CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(ni) : nullptr;
      Indique_pti_Umat_PiPoCo(ni);
      double jacobien = 0.;
      // Kept outside the try block because the bulk viscosity needs the metric afterwards. Both
      // handlers end in a throw, so ex is set whenever execution gets past them.
      const Met_abstraite::Impli* ex = nullptr;
      try
      {
        // One call supplies what the sums below need: the stress held by ptInteg, the Jacobian,
        // and the variations of strain, stress and Jacobian for each degree of freedom.
        ex = &loiComp->Cal_implicit(tab_save_loi(ni), def, tab_ddl, ptInteg, d_epsBB, jacobien, d_jacobien,
                                    d_sigHH, pa, saveTP, loiTP, dilatation != 0, energ, energ_t, premier_calcul_loi);
      }
      catch (ErrNonConvergence_loiDeComportement& erreur)
      {
        Erreur_loi(s, h, false, erreur.cas);
      }
      catch (...)
      {
        // Must come before Erreur_loi, so that a requested program stop goes on as such and is not
        // turned into a law error.
        RelanceSiSortie();
        Erreur_loi(s, h, true, 0);
      }
      if (cald_Dvirtuelle) def.Cal_var_def_virtuelle(false, d2_epsBB(ni));
      // sigHH refers to the stored stress itself, so the viscous part sits in it until the
      // subtraction at the end of this pass. Leaving the pass early, with a continue for instance,
      // would keep it in the stored stress.
      if (bulk) ModifContrainteBulk(TEMPS_tdt, *ex->gijHH_tdt, sigHH, DepsBB, *sig_bulk_pourPiPoCo_HH);

      if (jacobien <= 0.)
      {
        Signale_jacobien_negatif(ni);
        ++ecartes;
      }
      else
      {
        // With jacobien = 2, poidsS = 0.5 and poidsH = 0.1, poids is 0.05 and this point stands
        // for a volume of 0.1.
        const double p = jacobien * poids;
        volume += p;
        ptInteg.Volume_pti() = p;
        energie_totale.Ajout_differenciee(energ, energ_t, p);
        if (!loi_nulle)
        {
          const Tableau2<TenseurBB*>& d2 = d2_epsBB(ni);
          for (int j = 1; j <= nddl; j++)
          {
            const TenseurBB& dj = *d_epsBB(j);
            const double sig_dj = sigHH && dj;
            // Internal forces enter the residual with a minus sign, while K below is the
            // derivative of those forces with a plus sign.
            R(j) -= sig_dj * p;
            // Product rule on sig_dj * jacobien: stress variation, second strain variation, then
            // Jacobian variation. The last term has d_jacobien(i) in place of jacobien, so poids
            // is factored out and p cannot be used. In scalars, with stress 10, dj 0.2, stress
            // variation 100, second variation 0.5, jacobien 2 and d_jacobien 0.1, the bracket is
            // 40 + 10 + 0.2 = 50.2.
            for (int i = 1; i <= nddl; i++)
              K(j, i) += ((*d_sigHH(i) && dj) * jacobien + (sigHH && *d2(j, i)) * jacobien +
                          sig_dj * d_jacobien(i)) * poids;
          }
        }
      }
      // the stored stress stays the law's
      if (bulk) sigHH -= *sig_bulk_pourPiPoCo_HH;
    }
  // Reached only when the whole grid has been walked; a law failure leaves before the count is
  // reported.
  Compte_pti_ecartes(ecartes, nbintS * nbintH);
}

// ---------------------------------------------------------------------------- explicit loop

void PiPoCo::Cal_explicitPiPoCo(DdlElement& tab_ddl, Tableau<TenseurBB*>& d_epsBB, int nbintS, Vecteur& poidsS,
                                int nbintH, Vecteur& poidsH, const ParaAlgoControle& pa, bool atdt)
{
  (void)pa;
  LiberationTenseurs liberation;
  const int nddl = tab_ddl.NbDdl();
  Vecteur& R = *residu;
  DeformationPP& def = static_cast<DeformationPP&>(*deformation);
  volume = 0.;
  energie_totale.Initialisation_differenciee(energie_totale_t);
  const bool bulk = Bulk_visco_actif();
  if (bulk) Prepare_sig_bulk_PiPoCo();
  const bool loi_nulle = Loi_rien(loiComp->Id_comport());

  int ni = 0;
  int ecartes = 0;  // points dropped for their Jacobian
  for (int s = 1; s <= nbintS; s++)
    for (int h = 1; h <= nbintH; h++)
    {
      ni++;
      def.ChangeNumIntegSH(s, h);
      def.Mise_a_jour_data_specif(tab_save_def(ni));
      PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(ni);
      TenseurHH& sigHH = ptInteg.SigHH();
      const TenseurBB& DepsBB = ptInteg.DepsBB_const();
      EnergieMeca& energ = tab_energ(ni);
      const EnergieMeca& energ_t = tab_energ_t(ni);
      const double poids = poidsS(s) * poidsH(h);
      CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(ni) : nullptr;
      Indique_pti_Umat_PiPoCo(ni);
      double jacobien = 0.;
      try
      {
        // The two law calls return different metric types, so each branch applies the bulk
        // viscosity itself, with the metric of its own time. An exception raised by that step is
        // therefore also reported as a law failure.
        if (atdt)
        {
          const Met_abstraite::Expli_t_tdt& ex =
              loiComp->Cal_explicit_tdt(tab_save_loi(ni), def, tab_ddl, ptInteg, d_epsBB, jacobien, saveTP, loiTP,
                                        dilatation != 0, energ, energ_t, premier_calcul_loi);
          if (bulk) ModifContrainteBulk(TEMPS_tdt, *ex.gijHH_tdt, sigHH, DepsBB, *sig_bulk_pourPiPoCo_HH);
        }
        else
        {
          const Met_abstraite::Expli& ex =
              loiComp->Cal_explicit_t(tab_save_loi(ni), def, tab_ddl, ptInteg, d_epsBB, jacobien, saveTP, loiTP,
                                      dilatation != 0, energ, energ_t, premier_calcul_loi);
          if (bulk) ModifContrainteBulk(TEMPS_t, *ex.gijHH_t, sigHH, DepsBB, *sig_bulk_pourPiPoCo_HH);
        }
      }
      catch (ErrNonConvergence_loiDeComportement& erreur)
      {
        Erreur_loi(s, h, false, erreur.cas);
      }
      catch (...)
      {
        RelanceSiSortie();
        Erreur_loi(s, h, true, 0);
      }

      if (jacobien <= 0.)
      {
        Signale_jacobien_negatif(ni);
        ++ecartes;
      }
      else
      {
        const double p = jacobien * poids;
        volume += p;
        ptInteg.Volume_pti() = p;
        energie_totale.Ajout_differenciee(energ, energ_t, p);
        // No tangent is built here, so first strain variations are enough and the work per point
        // grows with nddl, not with its square.
        if (!loi_nulle)
          for (int j = 1; j <= nddl; j++) R(j) -= (sigHH && *d_epsBB(j)) * p;
      }
      // Done for dropped points as well, since the viscous part went in before the Jacobian test.
      if (bulk) sigHH -= *sig_bulk_pourPiPoCo_HH;
    }
  Compte_pti_ecartes(ecartes, nbintS * nbintH);
}

// ---------------------------------------------------------------------------- buckling loop

void PiPoCo::Cal_matGeom_InitPiPoCo(Mat_pleine& matGeom, Mat_pleine& matInit, DdlElement& tab_ddl,
                                    Tableau<TenseurBB*>& d_epsBB, Tableau<Tableau2<TenseurBB*> > d2_epsBB,
                                    Tableau<TenseurHH*>& d_sigHH, int nbintS, Vecteur& poidsS, int nbintH,
                                    Vecteur& poidsH, const ParaAlgoControle& pa, bool cald_Dvirtuelle)
{
  LiberationTenseurs liberation;
  const int nddl = tab_ddl.NbDdl();
  DeformationPP& def = static_cast<DeformationPP&>(*deformation);
  // The law call needs somewhere to write these variations; the two sums below do not read them.
  Vecteur& d_jacobien = D_jacobien_travail(nddl);

  int ni = 0;
  for (int s = 1; s <= nbintS; s++)
    for (int h = 1; h <= nbintH; h++)
    {
      ni++;
      def.ChangeNumIntegSH(s, h);
      def.Mise_a_jour_data_specif(tab_save_def(ni));
      PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(ni);
      const TenseurHH& sigHH = ptInteg.SigHH();
      const double poids = poidsS(s) * poidsH(h);
      CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(ni) : nullptr;
      Indique_pti_Umat_PiPoCo(ni);
      double jacobien = 0.;
      try
      {
        loiComp->Cal_flamb_lin(tab_save_loi(ni), def, tab_ddl, ptInteg, d_epsBB, jacobien, d_jacobien, d_sigHH, pa,
                               saveTP, loiTP, dilatation != 0, tab_energ(ni), tab_energ_t(ni), premier_calcul_loi);
      }
      catch (ErrNonConvergence_loiDeComportement& erreur)
      {
        Erreur_loi(s, h, false, erreur.cas);
      }
      catch (...)
      {
        RelanceSiSortie();
        Erreur_loi(s, h, true, 0);
      }
      // The table was passed by value but holds pointers, so the new values land in the caller's
      // tensors. They must be up to date before matGeom is summed.
      if (cald_Dvirtuelle) def.Cal_var_def_virtuelle(false, d2_epsBB(ni));
      const Tableau2<TenseurBB*>& d2 = d2_epsBB(ni);
      const double p = jacobien * poids;
      for (int i = 1; i <= nddl; i++)
        for (int j = 1; j <= nddl; j++)
        {
          // These are the first two terms of the implicit tangent, kept in separate matrices: the
          // material response here, the current stress acting on the second strain variations
          // below. In scalars, with stress variation 100, d_epsBB 0.2 and p 0.1, matInit gains 2.
          matInit(i, j) += (*d_sigHH(j) && *d_epsBB(i)) * p;
          matGeom(i, j) += (sigHH && *d2(i, j)) * p;
        }
    }
}
