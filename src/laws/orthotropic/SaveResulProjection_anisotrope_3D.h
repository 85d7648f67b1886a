#ifndef SAVERESULPROJECTION_ANISOTROPE_3D_H
#define SAVERESULPROJECTION_ANISOTROPE_3D_H

// The record of one integration point of the anisotropic projection law: the carried
// material frame, the record of the internal law with the internal stress, energies and
// weighting factor at t+dt and at t, and, when the law keeps them (sortie_post), the strain
// and the stress in the frame and the six coefficients of the last computation.
//
// Restart: "\n S_Proj_aniso_3D  ", " Pond= " f_ponder_t, " avec_save_result " 0|1 and the
// internal record, " sig_intHH " tensor, the energies, the frame's text
// (RepereAnisotrope), then "\n addi_eps_loc: " 0|1 [tensor], "\n addi_sig_loc: " 0|1
// [tensor], " addi_para_loi: " 0|1 [Vecteur].

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/RepereAnisotrope.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"

// Copies a record of any law through its own virtual copy and assignment.
struct CopieSaveResul
{
  static Loi_comp_abstraite::SaveResul* Nouveau(const Loi_comp_abstraite::SaveResul& s)
  {
    return s.Nevez_SaveResul();
  }
  static bool Dans(Loi_comp_abstraite::SaveResul& c, const Loi_comp_abstraite::SaveResul& s)
  {
    c = s;
    return true;
  }
};

class SaveResulProjection_anisotrope_3D : public Loi_comp_abstraite::SaveResul
{
 public:
  // interne: the internal law's record to copy (may be null); the internal stresses zero.
  explicit SaveResulProjection_anisotrope_3D(const SaveResul* interne);
  // Refused: stops the run.
  SaveResulProjection_anisotrope_3D();
  SaveResulProjection_anisotrope_3D(const SaveResulProjection_anisotrope_3D&) = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulProjection_anisotrope_3D(*this); }
  // Deep copy from a record of the same kind (another kind stops the run).
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulProjection_anisotrope_3D& operator=(const SaveResulProjection_anisotrope_3D& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void TdtversT() override;
  void TversTdt() override;
  void Affiche() const override;
  // The frame, the internal record and the internal stresses (gamma A gamma^T), the local
  // tensors; para_loi and Op_H are left.
  void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Takes the frame of a block of the frame name of loi (a Projection_anisotrope_3D), then
  // hands the block to the internal record with the internal law.
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                          const Loi_comp_abstraite* loi) override;

  // Creates the three local records (zero) when absent.
  void Cree_locaux();
  bool Avec_locaux() const { return static_cast<bool>(eps_loc_HH); }
  // The internal law's record (null when that law keeps none).
  SaveResul* Interne() const { return interne.get(); }

  RepereAnisotrope repere;          // initial and carried frames
  PtrCopie<Tenseur3HH> eps_loc_HH;  // strain in the carried frame; owned, may be null
  PtrCopie<Tenseur3HH> sig_loc_HH;  // stress in the carried frame; owned, may be null
  PtrCopie<Vecteur> para_loi;       // A1 A2 A3 B12 B13 B23 used; owned, may be null
  Tenseur3HH l_sigoHH;              // internal stress at t+dt
  Tenseur3HH l_sigoHH_t;            // internal stress at t
  EnergieMeca l_energ;              // internal energies at t+dt
  EnergieMeca l_energ_t;            // internal energies at t
  double f_ponder = 1.;             // weighting of the internal law at t+dt
  double f_ponder_t = 1.;           // at t

 private:
  PtrCopie<SaveResul, CopieSaveResul> interne;  // the internal law's record; owned, may be null
};

#endif
