// Buckling stiffnesses of a solid whose law answers through the metric, on the dense kernel.

#include "elements/ElemMeca.h"
#include "elements/ElemMeca_loi_gardee.h"
#include "elements/NoyauFlambageDense.h"
#include "enums/Enum_comp.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "laws/framework/VariationsMetrique.h"
#include "points/LesPtIntegMecaInterne.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHH.h"

namespace flambage_dense {

// Releases the tensor temporaries when the evaluation ends, whichever way it ends.
struct LiberationTenseurs
{
  LiberationTenseurs() = default;
  LiberationTenseurs(const LiberationTenseurs&) = delete;
  LiberationTenseurs& operator=(const LiberationTenseurs&) = delete;
  ~LiberationTenseurs() { LibereTenseur(); }
};

// The six unit variations of the metric handed to the law, created on first use, never
// freed (the tensors' pools may be gone at exit).
VariationsMetrique& Six_variations()
{
  static VariationsMetrique* six = new VariationsMetrique(3);
  return *six;
}

}  // namespace flambage_dense


bool ElemMeca::Flambage_dense_possible(int nddl) const
{
  return Noyau_dense_possible(nddl) && !Loi_rien(loiComp->Id_comport()) &&
         deformation->Disposition_variations(nddl) == Deformation::Disposition::solide &&
         NoyauFlambageDense::Prend(nddl / 3);
}

void ElemMeca::Cal_matGeom_Init_dense(Mat_pleine& matGeom, Mat_pleine& matInit, int nbint, const Vecteur& poids)
{
  flambage_dense::LiberationTenseurs liberation;
  const int nddl = 3 * (matInit.Nb_ligne() / 3);
  volume = 0.;
  VariationsMetrique& six = flambage_dense::Six_variations();
  double* lignes_I[3 * NoyauFlambageDense::nbne_max];
  double* lignes_G[3 * NoyauFlambageDense::nbne_max];
  for (int k = 0; k < nddl; k++)
  {
    lignes_I[k] = matInit(k + 1).Pointeur_vect();
    lignes_G[k] = matGeom(k + 1).Pointeur_vect();
  }
  for (int i = 1; i <= nbint; i++)
  {
    deformation->ChangeNumInteg(i);
    deformation->Mise_a_jour_data_specif(tab_save_def(i));
    PtIntegMecaInterne& ptInteg = (*lesPtIntegMeca)(i);
    const TenseurHH& sigHH = ptInteg.SigHH_const();
    CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP ? tab_save_loi_TP(i) : nullptr;
    Indique_pti_Umat(i);
    double jacobien = 0.;
    const Met_abstraite::Impli* ex = nullptr;
    Loi_gardee(
        i,
        [&] {
          ex = &loiComp->Cal_implicit_metrique(tab_save_loi(i), *deformation, ptInteg, six, jacobien, saveTP, loiTP,
                                               false, tab_energ(i), tab_energ_t(i), premier_calcul_loi);
        },
        [] {});
    const double p = jacobien * poids(i);
    volume += p;
    ptInteg.Volume_pti() = p;
    Mat_pleine& m = const_cast<Mat_pleine&>(deformation->Dphi_courant());  // row views, only read
    const double* lignes_dphi[3] = {m(1).Pointeur_vect(), m(2).Pointeur_vect(), m(3).Pointeur_vect()};
    const double* g[3];
    ex->giB_tdt->Composantes3D(g);
    const double* dsig_dg[6];
    for (int c = 0; c < 6; c++) dsig_dg[c] = six.Contrainte(c);
    NoyauFlambageDense::Point(nddl / 3, lignes_dphi, g, sigHH.t, dsig_dg, p, lignes_I, lignes_G);
  }
}
