// Volume elements: geometric and initial stiffness of linear buckling.

#include "elements/solid/ElemSolide.h"

ElemMeca::MatGeomInit ElemSolide::MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa)
{
  solide::DonnComSolide& d = doCoMemb();
  if (unefois->CalimpPrem == 0)
  {
    // the metric quantities of the implicit computation, which the buckling loop uses too
    const Enum_variable_metrique liste[] = {igiB_0,     igiB_t,        igiB_tdt,        igijBB_0,       igijBB_t,
                                            igijBB_tdt, igijHH_tdt,    id_giB_tdt,      id_gijBB_tdt,   igiH_tdt,
                                            id_giH_tdt, id_gijHH_tdt,  id_jacobien_tdt, id2_gijBB_tdt,  id_gijBB_t,
                                            idMtdt,     igradVBB_tdt,  iVtdt,           idVtdt};
    const int n = static_cast<int>(sizeof(liste) / sizeof(liste[0]));
    Tableau<Enum_variable_metrique> tab(n);
    for (int i = 1; i <= n; ++i) tab(i) = liste[i - 1];
    d.met.PlusInitVariables(tab);
    unefois->CalimpPrem = 1;
  }
  const int nddl = d.tab_ddl.NbDdl();
  if (d.matGeom.Nb_ligne() != nddl)
    d.matGeom.Initialise(nddl, nddl, 0.);
  else
    d.matGeom.Initialise(0.);
  if (d.matInit.Nb_ligne() != nddl)
    d.matInit.Initialise(nddl, nddl, 0.);
  else
    d.matInit.Initialise(0.);
  // the second strain variations are computed until one loop of the kind has them all
  if (Cal_matGeom_Init(d.matGeom, d.matInit, d.tab_ddl, d.d_epsBB, d.d2_epsBB, d.d_sigHH, nombre->nbi,
                       d.elemGeom->TaWi(), pa, !d.d2_epsBB_complet, true))
    d.d2_epsBB_complet = true;
  return MatGeomInit(&d.matGeom, &d.matInit);
}

void ElemSolide::Prepare_d2_epsBB() { doCoMemb().Dimensionne_d2_epsBB(); }
