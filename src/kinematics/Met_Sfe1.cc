#include "kinematics/Met_Sfe1.h"

void Met_Sfe1::Courbure_t_tdt::Mise_a_jour_grandeur(
    BaseB* aiB_0_, BaseH* aiH_0_, BaseB* aiB_t_, BaseH* aiH_t_, BaseB* aiB_tdt_,
    BaseH* aiH_tdt_, TenseurBB* aijBB_0_, TenseurHH* aijHH_0_, TenseurBB* aijBB_t_,
    TenseurHH* aijHH_t_, TenseurBB* aijBB_tdt_, TenseurHH* aijHH_tdt_, Tenseur_ns2BB* curb_t_,
    Tenseur_ns2BB* curb_tdt_, Tenseur_ns2BB* curb_0_, double* ajacobien_tdt_,
    double* ajacobien_t_, double* ajacobien_0_)
{
  aiB_0 = aiB_0_;
  aiH_0 = aiH_0_;
  aiB_t = aiB_t_;
  aiH_t = aiH_t_;
  aiB_tdt = aiB_tdt_;
  aiH_tdt = aiH_tdt_;
  aijBB_0 = aijBB_0_;
  aijHH_0 = aijHH_0_;
  aijBB_t = aijBB_t_;
  aijHH_t = aijHH_t_;
  aijBB_tdt = aijBB_tdt_;
  aijHH_tdt = aijHH_tdt_;
  curb_t = curb_t_;
  curb_tdt = curb_tdt_;
  curb_0 = curb_0_;
  ajacobien_tdt = ajacobien_tdt_;
  ajacobien_t = ajacobien_t_;
  ajacobien_0 = ajacobien_0_;
}
