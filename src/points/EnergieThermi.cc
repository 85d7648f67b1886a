/*
 * Saves and restores the three energies of a thermal record as a keyword and three numbers in a
 * fixed order. The writer uses the public getters, while the reader is a friend and assigns the
 * private fields directly, the class having no setter for a single value.
 */
#include "points/EnergieThermi.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"

std::ostream& operator<<(std::ostream& sort, const EnergieThermi& e)
{
  const int nb = ParaGlob::NbdigdoCA();
  sort << " EnergieThermi_e_d_v ";
  sort << std::setprecision(nb) << e.EnergieElastique() << " ";
  sort << std::setprecision(nb) << e.DissipationPlastique() << " ";
  sort << std::setprecision(nb) << e.DissipationVisqueuse() << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, EnergieThermi& e)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "EnergieThermi_e_d_v", "\n *** erreur en lecture d'une instance EnergieThermi_e_d_v"
                                             << "\n on attendait le mot cle: EnergieThermi_e_d_v et on a lu: " << mot
                                             << "\n istream & operator >> ( istream & ent, EnergieThermi & coo)");
  double elastique = 0., plastique = 0., visqueuse = 0.;
  ent >> elastique >> plastique >> visqueuse;
  // a damaged record leaves the stream failed and the record as it was
  if (!ent) return ent;
  // Reached only when all three extractions succeeded: a stream ending after two numbers changes
  // none of the fields.
  e.energie_elastique = elastique;
  e.dissipation_plastique = plastique;
  e.dissipation_visqueuse = visqueuse;
  return ent;
}
