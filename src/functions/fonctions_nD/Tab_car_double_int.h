#ifndef TAB_CAR_DOUBLE_INT_H
#define TAB_CAR_DOUBLE_INT_H

// Buffer of one record exchanged with an external function's program: 928 bytes seen as
// bytes, as 232 int32 or as 116 binary64, in the machine's native representation.
// A request is (n, m, n reals) and a reply (n, m, m reals): two int32 then the reals,
// with no header, padding or terminator; both take (count + 1) x 8 bytes.
// Values go in and out through memcpy, so the bytes may be read in any of the three views.

#include <cstddef>
#include <cstdint>
#include <cstring>

class Tab_car_double_int
{
 public:
  // Largest number of reals a record carries.
  static constexpr int nb_reels_maxi = 115;
  // Size of the buffer in bytes.
  static constexpr std::size_t taille_octets = (nb_reels_maxi + 1) * 8;

  Tab_car_double_int() { std::memset(octets, 0, taille_octets); }

  // Size in bytes of a record of nb reals (nb in 0..nb_reels_maxi).
  static constexpr std::size_t Taille_enreg(int nb) { return static_cast<std::size_t>(nb + 1) * 8; }

  // Integer i (1 or 2) of the record's head.
  std::int32_t Entier(int i) const;
  void Change_entier(int i, std::int32_t val);
  // Real j (1..nb_reels_maxi) of the record, after the head.
  double Reel(int j) const;
  void Change_reel(int j, double val);

  // The raw bytes.
  char* Octets() { return octets; }
  const char* Octets() const { return octets; }

 private:
  alignas(8) char octets[taille_octets];
};

inline std::int32_t Tab_car_double_int::Entier(int i) const
{
  std::int32_t v;
  std::memcpy(&v, octets + (i - 1) * 4, sizeof v);
  return v;
}

inline void Tab_car_double_int::Change_entier(int i, std::int32_t val)
{
  std::memcpy(octets + (i - 1) * 4, &val, sizeof val);
}

inline double Tab_car_double_int::Reel(int j) const
{
  double v;
  std::memcpy(&v, octets + j * 8, sizeof v);
  return v;
}

inline void Tab_car_double_int::Change_reel(int j, double val)
{
  std::memcpy(octets + j * 8, &val, sizeof val);
}

#endif
