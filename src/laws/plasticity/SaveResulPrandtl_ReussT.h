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
  // avec_33: plane strain, whose plastic strain across the plane is kept as well
  explicit SaveResulPrandtl_ReussT(const char* titre_, bool avec_33_ = false) : avec_33(avec_33_), titre(titre_) {}
  SaveResulPrandtl_ReussT(const SaveResulPrandtl_ReussT& a) = default;

  Loi_comp_abstraite::SaveResul* Nevez_SaveResul() const override { return new SaveResulPrandtl_ReussT(*this); }
  Loi_comp_abstraite::SaveResul& operator=(const Loi_comp_abstraite::SaveResul& a) override
  {
    const auto& b = dynamic_cast<const SaveResulPrandtl_ReussT&>(a);
    epsilon_barre = b.epsilon_barre;
    def_plasBB = b.def_plasBB;
    epsilon_barre_t = b.epsilon_barre_t;
    def_plasBB_t = b.def_plasBB_t;
    def_plas33 = b.def_plas33;
    def_plas33_t = b.def_plas33_t;
    sig33 = b.sig33;
    return *this;
  }
  // Only the values at t are saved; reading them also resets the values at t+dt, so that a
  // commit after a restart at a point that stays elastic keeps the plastic history.
  void Lecture_base_info(std::istream& ent, int) override
  {
    std::string mot;
    ent >> mot >> epsilon_barre_t >> mot >> def_plasBB_t;
    if (avec_33)
    {
      // a record written without the strain across the plane: the plastic strain keeps the
      // volume, the in-plane trace taken in the covariant components
      const std::istream::pos_type ici = ent.tellg();
      if (ent >> mot && mot == "def_plas33_t")
        ent >> def_plas33_t;
      else
      {
        ent.clear();
        ent.seekg(ici);
        def_plas33_t = -(def_plasBB_t(1, 1) + def_plasBB_t(2, 2));
      }
    }
    TversTdt();
  }
  void Ecriture_base_info(std::ostream& sort, int) override
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    sort << "  epsb_t " << epsilon_barre_t << " " << " def_plasBB_t " << def_plasBB_t << " ";
    if (avec_33) sort << " def_plas33_t " << def_plas33_t << " ";
  }
  void TdtversT() override
  {
    epsilon_barre_t = epsilon_barre;
    def_plasBB_t = def_plasBB;
    def_plas33_t = def_plas33;
  }
  void TversTdt() override
  {
    epsilon_barre = epsilon_barre_t;
    def_plasBB = def_plasBB_t;
    def_plas33 = def_plas33_t;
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
  // plane strain: the plastic strain across the plane (g_33 = 1), at t+dt and at t
  double def_plas33 = 0.;
  double def_plas33_t = 0.;
  bool avec_33 = false;

 private:
  const char* titre;
};

#endif
