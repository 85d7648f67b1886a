#ifndef SAVERESULPRANDTL_REUSST_H
#define SAVERESULPRANDTL_REUSST_H

// The history of one point of a Prandtl-Reuss law: the cumulated equivalent plastic strain
// and the plastic strain (covariant components, carried with the material), at t and at
// t+dt. TBB is the plastic-strain tensor of the law's dimension; titre heads its print.

#include <iostream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "laws/framework/Loi_comp_abstraite.h"

template <class TBB>
class SaveResulPrandtl_ReussT : public Loi_comp_abstraite::SaveResul
{
 public:
  explicit SaveResulPrandtl_ReussT(const char* titre_) : titre(titre_) {}
  SaveResulPrandtl_ReussT(const SaveResulPrandtl_ReussT& a) = default;

  Loi_comp_abstraite::SaveResul* Nevez_SaveResul() const override { return new SaveResulPrandtl_ReussT(*this); }
  Loi_comp_abstraite::SaveResul& operator=(const Loi_comp_abstraite::SaveResul& a) override
  {
    const auto& b = dynamic_cast<const SaveResulPrandtl_ReussT&>(a);
    epsilon_barre = b.epsilon_barre;
    def_plasBB = b.def_plasBB;
    epsilon_barre_t = b.epsilon_barre_t;
    def_plasBB_t = b.def_plasBB_t;
    sig33 = b.sig33;
    return *this;
  }
  // Only the values at t are saved; reading them also resets the values at t+dt, so that a
  // commit after a restart at a point that stays elastic keeps the plastic history.
  void Lecture_base_info(std::istream& ent, int) override
  {
    std::string mot;
    ent >> mot >> epsilon_barre_t >> mot >> def_plasBB_t;
    TversTdt();
  }
  void Ecriture_base_info(std::ostream& sort, int) override
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    sort << "  epsb_t " << epsilon_barre_t << " " << " def_plasBB_t " << def_plasBB_t << " ";
  }
  void TdtversT() override
  {
    epsilon_barre_t = epsilon_barre;
    def_plasBB_t = def_plasBB;
  }
  void TversTdt() override
  {
    epsilon_barre = epsilon_barre_t;
    def_plasBB = def_plasBB_t;
  }
  void Affiche() const override
  {
    std::cout << titre << "\n epsilon_barre= " << epsilon_barre << " def_plasBB= " << def_plasBB
              << " epsilon_barre_t= " << epsilon_barre_t << " def_plasBB_t= " << def_plasBB_t << " ";
  }
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  double Deformation_plastique() override { return epsilon_barre_t; }

  double epsilon_barre = 0.;  // at t+dt
  TBB def_plasBB;             // at t+dt
  double epsilon_barre_t = 0.;
  TBB def_plasBB_t;
  double sig33 = 0.;  // plane strain: the stress across the plane at the last computation

 private:
  const char* titre;
};

#endif
