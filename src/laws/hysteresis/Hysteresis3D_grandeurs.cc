/*
 * Publishes the state of the hysteresis law as output quantities: one method declares them in a
 * list, the other later fills in their values from the saved results. Both share two enumeration
 * arrays and a test that settles whether an entry holds tensors or scalars. While filling, a
 * second list runs parallel to the quantities and gives, for each, the zero-based slot to write
 * next. Declaration has to come first, because filling casts the tables it finds and creates none.
 */
#include <cmath>

#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "laws/hysteresis/Hysteresis3D.h"

namespace {

// A new scalar quantity needs an entry here and a case in the switch of Grandeur_particuliere;
// without the case it is written as 0.
const EnumTypeQuelconque grandeurs_h3d[] = {NB_INVERSION,
                                            HYPER_CENTRE_HYSTERESIS,
                                            SIGMA_REF,
                                            Q_SIG_HYST_Oi_A_R,
                                            Q_SIG_HYST_R_A_T,
                                            COS_ALPHA_HYSTERESIS,
                                            COS3PHI_SIG_HYSTERESIS,
                                            COS3PHI_DELTA_SIG_HYSTERESIS,
                                            Q_DELTA_SIG_HYST,
                                            FCT_AIDE};
const EnumTypeQuelconque indicateurs_h3d[] = {NB_INCRE_TOTAL_RESIDU, NB_ITER_TOTAL_RESIDU, NB_APPEL_FCT, NB_STEP,
                                              ERREUR_RK};

// Declaring and filling must agree on this answer, since the reference casts throw std::bad_cast
// on a table of the other kind.
bool Tensoriel_h3d(EnumTypeQuelconque e) { return e == HYPER_CENTRE_HYSTERESIS || e == SIGMA_REF; }

}  // namespace

void Hysteresis3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  auto offre = [&](EnumTypeQuelconque e) {
    if (!Tensoriel_h3d(e))
    {
      Ajoute_grandeur_scalaire(liTQ, e, SIG11);
      return;
    }
    bool trouve = false;
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurBH&>(*q.Grandeur_pointee());
        // Starting from an empty list, two calls leave one entry with a table of size 2, filled
        // through counters 0 and 1.
        tab.Change_taille(tab.Taille() + 1);
        trouve = true;
      }
    if (!trouve)
      liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_TenseurBH(Tenseur3BH(), 1)));
  };
  for (EnumTypeQuelconque e : grandeurs_h3d) offre(e);
  if (sortie_post_)
    for (EnumTypeQuelconque e : indicateurs_h3d) offre(e);
}

void Hysteresis3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                         std::list<int>& decompte) const
{
  auto& s = *static_cast<SaveResulHysteresis3D*>(saveResul);
  // These flags guard the front() calls below, which are undefined on an empty list.
  const bool avec_ref = !s.sigma_barre_BH_R.empty();
  const bool avec_centre = !s.oc_BH_R.empty();
  // the cos(3 phi) of a tensor whose norm is negligible is 0
  auto cos3phi = [this](const Tenseur3BH& a) {
    const double Q = Norme(a);
    const double m = Seuil(seuil_Qsig, mini_Qsig_pour_phase_sigma_Oi_tdt_);
    // The floor of 1.e-16 keeps a zero tensor out of Cos3phi even when the threshold m is zero or
    // negative.
    if (Q <= std::max(m, 1.e-16))
      return 0.;
    return Cos3phi(a, Q, m);
  };
  auto id = decompte.begin();
  // Both iterators advance together even when an entry is skipped, and its counter then stays
  // unchanged.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    const EnumTypeQuelconque e = enu.EnumTQ();
    bool connue = false;
    for (EnumTypeQuelconque g : grandeurs_h3d) connue = connue || g == e;
    for (EnumTypeQuelconque g : indicateurs_h3d) connue = connue || g == e;
    if (!connue)
      continue;
    if (Tensoriel_h3d(e))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurBH&>(*it->Grandeur_pointee());
      // The counter starts at 0 and Element at 1, hence the shift; t is a reference, so assigning
      // to it writes into the table.
      TenseurBH& t = tab.Element(*id + 1).RefConteneurTenseur();
      if (e == HYPER_CENTRE_HYSTERESIS)
      {
        if (avec_centre)
          t = s.oc_BH_R.front();
        else
          t.Inita(0.);
      }
      else if (avec_ref)
        t = s.sigma_barre_BH_R.front();
      else
        t.Inita(0.);
      ++(*id);
      continue;
    }
    double v = 0.;
    Tenseur3BH a, b;
    switch (e)
    {
      case NB_INVERSION: v = static_cast<double>(s.sigma_barre_BH_R.size()); break;
      case Q_SIG_HYST_Oi_A_R:
        if (avec_ref)
          Copie(a, s.sigma_barre_BH_R.front());
        if (avec_centre)
          Diff(a, a, s.oc_BH_R.front());
        v = Norme(a);
        break;
      case Q_SIG_HYST_R_A_T:
        Copie(a, s.sigma_barre_BH_tdt);
        if (avec_ref)
          Diff(a, a, s.sigma_barre_BH_R.front());
        v = Norme(a);
        break;
      case COS_ALPHA_HYSTERESIS:
      {
        Copie(a, s.sigma_barre_BH_tdt);
        if (avec_ref)
        {
          Diff(a, a, s.sigma_barre_BH_R.front());
          Copie(b, s.sigma_barre_BH_R.front());
        }
        if (avec_centre)
          Diff(b, b, s.oc_BH_R.front());
        double wp = 0., wpp = 0.;
        bool neutre = false;
        Tenseur3BH zero;
        // Dividing w' by wBase gives the cosine the law works with: for wBase 2, norms 2 and 3 and
        // a:b = -3, cosAlpha is 0.5, w' is 1 and v is 0.5, outside the neutral cone. With wBase 1
        // or a norm under the threshold, v is 1; on a neutral path it is 0. The zero tensor only
        // feeds wpp, which is not used.
        Cal_wprime(Norme(a), a, Norme(b), b, static_cast<double>(s.wBase_tdt), zero, wp, wpp, neutre);
        v = wp / s.wBase_tdt;
        break;
      }
      case COS3PHI_SIG_HYSTERESIS: v = cos3phi(s.sigma_barre_BH_tdt); break;
      case COS3PHI_DELTA_SIG_HYSTERESIS:
        Diff(a, s.sigma_barre_BH_tdt, s.sigma_barre_BH_t);
        v = cos3phi(a);
        break;
      case Q_DELTA_SIG_HYST: v = Norme_diff(s.sigma_barre_BH_tdt, s.sigma_barre_BH_t); break;
      case FCT_AIDE: v = s.fonction_aide_tdt; break;
      case NB_INCRE_TOTAL_RESIDU:
      case NB_ITER_TOTAL_RESIDU:
      case NB_APPEL_FCT:
      case NB_STEP:
      case ERREUR_RK:
      {
        const int k = (e == NB_INCRE_TOTAL_RESIDU) ? 1 : (e == NB_ITER_TOTAL_RESIDU) ? 2 : (e == NB_APPEL_FCT) ? 3
                                                                                   : (e == NB_STEP)        ? 4
                                                                                                           : 5;
        // The positions follow the order of indicateurs_h3d, and a table too short to hold
        // position k gives 0.
        v = (s.indicateurs_resolution_t.Taille() >= k) ? s.indicateurs_resolution_t(k) : 0.;
        break;
      }
      default: break;
    }
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
    tab(*id + 1) = v;
    ++(*id);
  }
}
