// The per-point record of the plane-strain wrapper: the inner law's record, the 3D stress
// at t and t+dt, its invariants and the energies.

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/LoiDeformationsPlanes.h"
#include "tensors/ordre2/NevezTenseur.h"

using SaveDP = LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes;

// A record needs the inner law's record to start from, so default construction goes straight to
// KV_ARRET.
SaveDP::SaveResul_LoiDeformationsPlanes()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes()");
}

// Clones the inner record rather than keeping the caller's pointer, and allocates both stress
// tensors in dimension 3 at zero. A null argument is accepted: the inner pointer stays null, and
// the methods that use it test it first.
SaveDP::SaveResul_LoiDeformationsPlanes(const Loi_comp_abstraite::SaveResul* interne)
    : save_resul_interne(interne != nullptr ? interne->Nevez_SaveResul() : nullptr),
      l_sigoHH(NevezTenseurHH(3, 0.)),
      l_sigoHH_t(NevezTenseurHH(3, 0.)),
      invariants_contraintes(3),
      invariants_contraintes_t(3)
{
}

// Deep copy: the destructor deletes the inner record and both tensors, so two records sharing a
// pointer would delete it twice.
SaveDP::SaveResul_LoiDeformationsPlanes(const SaveResul_LoiDeformationsPlanes& a)
    : Loi_comp_abstraite::SaveResul(a),
      save_resul_interne(a.save_resul_interne != nullptr ? a.save_resul_interne->Nevez_SaveResul() : nullptr),
      l_sigoHH(NevezTenseurHH(*a.l_sigoHH)),
      l_sigoHH_t(NevezTenseurHH(*a.l_sigoHH_t)),
      invariants_contraintes(a.invariants_contraintes),
      invariants_contraintes_t(a.invariants_contraintes_t),
      l_energ(a.l_energ),
      l_energ_t(a.l_energ_t)
{
}

SaveDP::~SaveResul_LoiDeformationsPlanes()
{
  delete save_resul_interne;
  delete l_sigoHH;
  delete l_sigoHH_t;
}

// The argument must really be a plane-strain record, since the reference cast throws std::bad_cast
// on another type.
Loi_comp_abstraite::SaveResul& SaveDP::operator=(const Loi_comp_abstraite::SaveResul& a)
{
  const auto& s = dynamic_cast<const SaveResul_LoiDeformationsPlanes&>(a);
  if (&s == this)
    return *this;
  if (s.save_resul_interne != nullptr)
  {
    // An existing inner record is overwritten in place, so its address does not change; a clone is
    // made only when there is none yet.
    if (save_resul_interne != nullptr)
      *save_resul_interne = *s.save_resul_interne;
    else
      save_resul_interne = s.save_resul_interne->Nevez_SaveResul();
  }
  // The same scheme for a stress tensor: reuse the target if allocated, otherwise clone the
  // source. The pointer is taken by reference so that the new allocation reaches the member.
  auto copie = [](TenseurHH*& cible, const TenseurHH* source) {
    if (source == nullptr)
      return;
    if (cible != nullptr)
      *cible = *source;
    else
      cible = NevezTenseurHH(*source);
  };
  copie(l_sigoHH, s.l_sigoHH);
  copie(l_sigoHH_t, s.l_sigoHH_t);
  invariants_contraintes = s.invariants_contraintes;
  invariants_contraintes_t = s.invariants_contraintes_t;
  l_energ = s.l_energ;
  l_energ_t = s.l_energ_t;
  return *this;
}

// Accepts the step: the t+dt values become the values at t, with the inner record moved along so
// that both levels describe the same instant.
void SaveDP::TdtversT()
{
  if (save_resul_interne != nullptr)
    save_resul_interne->TdtversT();
  *l_sigoHH_t = *l_sigoHH;
  invariants_contraintes_t = invariants_contraintes;
  l_energ_t = l_energ;
}

// The reverse of TdtversT: the t+dt values are put back to those at t, which are left unchanged.
void SaveDP::TversTdt()
{
  if (save_resul_interne != nullptr)
    save_resul_interne->TversTdt();
  *l_sigoHH = *l_sigoHH_t;
  invariants_contraintes = invariants_contraintes_t;
  l_energ = l_energ_t;
}

// Writes the state at t only. Lecture_base_info reads the fields back in this same order, so the
// two must change together.
void SaveDP::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_D_Plane  ";
  if (save_resul_interne != nullptr)
    save_resul_interne->Ecriture_base_info(sort, cas);
  sort << "  ";
  l_sigoHH_t->Ecriture(sort);
  // The label must stay a single word without inner blanks, because the reader skips it with one
  // extraction.
  sort << " " << " invarsig: ";
  sort << invariants_contraintes_t(1) << " " << invariants_contraintes_t(2) << " " << invariants_contraintes_t(3);
  sort << " " << l_energ_t;
}

void SaveDP::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  // The tag is checked before the inner record reads, so a shifted stream is caught at the start
  // of the record.
  KV_VERIF(mot == "S_D_Plane", " \n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::Lecture_base_info(..");
  if (save_resul_interne != nullptr)
    save_resul_interne->Lecture_base_info(ent, cas);
  // Only the values at t are stored, so each one read is also copied to t+dt, leaving both
  // instants equal after a restart.
  l_sigoHH_t->Lecture(ent);
  *l_sigoHH = *l_sigoHH_t;
  ent >> mot >> invariants_contraintes_t(1) >> invariants_contraintes_t(2) >> invariants_contraintes_t(3);
  KV_VERIF(!ent.fail(), " \n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::Lecture_base_info(..");
  invariants_contraintes = invariants_contraintes_t;
  ent >> l_energ_t;
  KV_VERIF(!ent.fail(), " \n LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes::Lecture_base_info(..");
  l_energ = l_energ_t;
}

void SaveDP::Affiche() const
{
  std::cout << "\n SaveResul_LoiDeformationsPlanes: ";
  std::cout << "\n SaveResul: ";
  if (save_resul_interne != nullptr)
  {
    std::cout << "\n ";
    save_resul_interne->Affiche();
  }
  std::cout << "\n l_sigoHH: ";
  l_sigoHH->Ecriture(std::cout);
  std::cout << "\n l_sigoHH_t: ";
  l_sigoHH_t->Ecriture(std::cout);
  std::cout << "\n invariants_contraintes_t: " << invariants_contraintes_t(1) << " " << invariants_contraintes_t(2)
            << " " << invariants_contraintes_t(3);
  std::cout << "\n l_energ: " << l_energ;
  std::cout << "\n l_energ_t: " << l_energ_t;
  std::cout << "\n .. fin SaveResul_LoiDeformationsPlanes:.. \n";
}

// Only tensor components depend on the base. The invariants and energies are scalars and are left
// as they are.
void SaveDP::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  if (save_resul_interne != nullptr)
    save_resul_interne->ChBase_des_grandeurs(beta, gamma);
  l_sigoHH->ChBase(gamma, false);
  l_sigoHH_t->ChBase(gamma, false);
}

void SaveDP::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                const Loi_comp_abstraite* loi)
{
  if (save_resul_interne != nullptr)
  {
    // The inner record is completed with the law it belongs to, so the wrapper is replaced by its
    // associated law. If the argument is not a plane-strain wrapper, it is passed on unchanged.
    const auto* dp = dynamic_cast<const LoiDeformationsPlanes*>(loi);
    save_resul_interne->Complete_SaveResul(bloc, tab_coor, dp != nullptr ? dp->Loi_associe() : loi);
  }
}

double SaveDP::Deformation_plastique()
{
  KV_ARRET("\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
           << "\n double Loi_comp_abstraite::SaveResul_LoiDeformationsPlanes::Deformation_plastique()");
}
